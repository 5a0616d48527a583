#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class MaskedSprite;
class TextField;
class Texture;

/// The base of the loading views: a background, an icon, a line of text and a bar that fills from the left. A subclass
/// makes the pieces that it has and says where they go.
class ZNGELoadingMessage : public Sprite {
public:
    void setMessage(const std::string& message);
    void showProgressBar(bool show);
    /// Kept within 0 and 100. The bar never shows less than one unit.
    void setProgress(int percent);

protected:
    void construct() override;
    void onDispose() override;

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

    Ref<TextField> _messageField;
    Ref<DisplayObject> _barBackground;
    Ref<DisplayObject> _innerBar;
    Ref<MaskedSprite> _maskedBar;
    std::vector<Ref<Texture>> _embeddedTextures;
};

} // namespace velkaro
