#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class MaskedSprite;
class TextField;
class Texture;

/// The base of the loading views: a background, an icon, a line of text and a bar that fills from the left. A subclass
/// makes the pieces that it has and says where they go.
///
/// While the application is deactivated the view is suspended: the message and the progress are kept, and drawn when
/// it comes back.
class ZNGELoadingMessage : public Sprite {
public:
    const std::string& message() const { return _message; }
    void setMessage(const std::string& message);
    void showProgressBar(bool show);
    /// From 0 to 1.
    double progress() const { return _percent / 100.0; }
    /// Kept within 0 and 100. The bar never shows less than one unit.
    void setProgress(int percent);
    bool isSuspended() const { return _suspended; }

protected:
    void construct() override;
    void onDispose() override;

    /// Draws again what was set while suspended.
    virtual void onActivate();

    virtual Ref<DisplayObject> createBackground() { return nullptr; }
    virtual Ref<DisplayObject> createIcon() { return nullptr; }
    virtual Ref<TextField> createMessage();
    virtual Ref<DisplayObject> createProgressBarBackground() { return nullptr; }
    virtual Ref<DisplayObject> createProgressBarInnerBar() { return nullptr; }
    virtual void createAdditionalContent() {}

    virtual Point backgroundOffset() const { return {}; }
    virtual Point iconOffset() const { return {}; }
    virtual Point messageOffset() const { return {}; }
    virtual Point progressBarOffset() const { return {}; }
    virtual double progressBarWidth() const { return 100; }
    virtual double progressBarHeight() const { return 30; }
    virtual Point progressBarInnerOffset() const { return {2, 2}; }

    /// One of the pictures that need no loading. It is freed with the view.
    Ref<Texture> getEmbeddedTexture(const std::string& url);
    /// The default size while there is no stage.
    static double getStageWidth();
    static double getStageHeight();

private:
    void place(const Ref<DisplayObject>& piece, Point offset);
    void initializeInnerProgressBar();
    void updateProgressBar();
    void updateMessage();

    std::string _message;
    int _percent = 0;
    bool _suspended = false;

    Ref<TextField> _messageField;
    Ref<DisplayObject> _barBackground;
    Ref<DisplayObject> _innerBar;
    Ref<MaskedSprite> _maskedBar;
    std::vector<Ref<Texture>> _embeddedTextures;
};

} // namespace velkaro
