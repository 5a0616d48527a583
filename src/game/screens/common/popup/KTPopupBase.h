#pragma once

#include "framework/zngameengine/gui/popup/ZNGEPopupBase.h"

namespace velkaro {

class Button;
class IAnimation;
class KTButton;
class LayoutGroup;
class ZNGETextField;

/// The look that the game's popups share: a title, a close button, a centred row of buttons at the foot, and the
/// animations. Texts and flags may be set before the content is built, or after.
class KTPopupBase : public ZNGEPopupBase {
public:
    static constexpr double DEFAULT_POPUP_WIDTH = 495;

    const std::string& title() const { return _title; }
    void setTitle(std::string title);
    void setCloseButtonEnabled(bool enabled);
    void setGapButtonsContainer(double gap);

protected:
    void construct() override;
    void initializeContent() override;
    /// Makes room for the row of buttons under the content.
    void updateSize() override;
    void onDispose() override;

    /// For a title in another format: call it before the base builds its content.
    void setTitleTextField(const Ref<ZNGETextField>& textField);
    void addButton(const Ref<DisplayObject>& button);
    void removeButton(const Ref<DisplayObject>& button);
    /// Adds a game button of one of `KTButton`'s types to the row.
    Ref<KTButton> addGameButton(const std::string& type, const std::string& text, Callback<Event&> onTriggered);
    /// Adds a button that is skinned with two GUI pictures to the row; `text` is written over them.
    Ref<Button> addPictureButton(std::string_view upSkin, std::string_view downSkin, Callback<Event&> onTriggered,
                                 const std::string& text = {});
    /// Adds a piece of content, centred across the popup.
    void addCentered(const Ref<DisplayObject>& piece, double y);

    virtual void resetFunction();
    virtual void showFunction(Callback<> callback);
    virtual void hideFunction(Callback<> callback);

private:
    static constexpr double DEFAULT_BUTTONS_GAP = 10;

    void addCloseButton();
    void layOutButtons();

    std::string _title;
    Ref<ZNGETextField> _titleTextField;
    Ref<Button> _closeButton;
    bool _closeButtonEnabled = true;
    Ref<LayoutGroup> _buttonsContainer;
    double _buttonsGap = DEFAULT_BUTTONS_GAP;
    Ref<IAnimation> _showAnimation;
    Ref<IAnimation> _hideAnimation;
};

} // namespace velkaro
