/*
 * Builds the frame around a popup's content and animates its showing and hiding. Setters store
 * their value and also apply it to a piece that already exists, while `initializeContent` builds
 * the pieces from the stored values, so either order works. `updateSize` then fits the height to
 * the content and places the row of buttons at the foot. A subclass sets its width before calling
 * `initializeContent` here, since the title, the row and the close button are placed by it, and
 * adds its buttons afterwards, once the row exists.
 */
#include "game/screens/common/popup/KTPopupBase.h"

#include "framework/animations/BasicAnimation.h"
#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"
#include "platform/core/Text.h"
#include "platform/ui/Button.h"

namespace velkaro {

namespace {

constexpr double TITLE_Y = 45;
constexpr double TITLE_HEIGHT = 69;
/// Keeps a long title off the panel's frame.
constexpr double TITLE_MARGIN = 30;
/// The panel's lower frame and its shadow.
constexpr double FRAME_HEIGHT = 18;
constexpr double BUTTONS_BOTTOM_MARGIN = 15;
constexpr Rectangle PICTURE_BUTTON_LABEL{16, 10, 174, 44};

constexpr double SHOW_SECONDS = 0.1;
constexpr double SHOW_START_SCALE_Y = 0.5;
constexpr double HIDE_SECONDS = 0.3;

} // namespace

void KTPopupBase::construct() {
    ZNGEPopupBase::construct();
    setPopUpWidth(DEFAULT_POPUP_WIDTH);
    // These hooks call virtual functions, so a subclass changes an animation by overriding the
    // function and leaves the hook alone.
    resetAnimationFunction = [this] { resetFunction(); };
    showAnimationFunction = [this](Callback<> callback) { showFunction(std::move(callback)); };
    hideAnimationFunction = [this](Callback<> callback) { hideFunction(std::move(callback)); };
}

void KTPopupBase::onDispose() {
    // The hiding goes on, for the stack waits for its end to bring back the popup underneath.
    disposeAndClear(_showAnimation);
    ZNGEPopupBase::onDispose();
}

void KTPopupBase::setTitle(std::string title) {
    _title = std::move(title);
    if (_titleTextField)
        _titleTextField->setText(_title);
}

void KTPopupBase::setCloseButtonEnabled(bool enabled) {
    _closeButtonEnabled = enabled;
    if (_closeButton)
        _closeButton->setVisible(enabled);
}

void KTPopupBase::setGapButtonsContainer(double gap) {
    _buttonsGap = gap;
    if (_buttonsContainer)
        layOutButtons();
}

void KTPopupBase::initializeContent() {
    ZNGEPopupBase::initializeContent();
    // A subclass may have put its own title field in place already; that one is kept.
    if (!_titleTextField)
        setTitleTextField(addText(*_contentContainer, KTTextFormatConstants::FORMAT_ID_1, {}));

    _buttonsContainer = _contentContainer->add<LayoutGroup>();
    _buttonsContainer->setWidth(popUpWidth());
    layOutButtons();
    addCloseButton();
}

void KTPopupBase::addCloseButton() {
    _closeButton = _contentContainer->add<Button>(guiTexture("popup_x_on"), guiTexture("popup_x_off"));
    // Flush with the right edge, with half of its height above the top edge.
    _closeButton->setPosition(popUpWidth() - _closeButton->width(), -_closeButton->height() / 2);
    _closeButton->setVisible(_closeButtonEnabled);
    _closeButton->addEventListener(Event::TRIGGERED, this, [this] { requestClose(); });
}

void KTPopupBase::layOutButtons() {
    _buttonsContainer->setHorizontalLayout({.gap = _buttonsGap, .hAlign = HAlign::Center, .vAlign = VAlign::Center});
}

void KTPopupBase::updateSize() {
    // At the top, the row is no part of the content's height.
    _buttonsContainer->setY(0);
    // Taken before the base call, to tell a height that was given from one that is still to be
    // measured. A given height gets no frame added, and neither does one left from an earlier
    // pass.
    const bool isMeasured = !(popUpHeight() > 0);
    ZNGEPopupBase::updateSize();
    if (_buttonsContainer->numChildren() == 0) {
        // The last line of a message keeps clear of the frame.
        if (isMeasured)
            setPopUpHeight(popUpHeight() + FRAME_HEIGHT);
        return;
    }
    const double rowHeight = _buttonsContainer->height();
    // With buttons, the height follows the content even if one was given. Content of 300 and a row
    // of 60 make 300 + 60 + 18 = 378, and the row starts at 378 - 18 - 60 - 15 = 285.
    setPopUpHeight(_contentContainer->height() + rowHeight + FRAME_HEIGHT);
    _buttonsContainer->setY(popUpHeight() - FRAME_HEIGHT - rowHeight - BUTTONS_BOTTOM_MARGIN);
}

// Takes over a new field, for the current one is disposed first. At the default width the field
// gets 495 - 2 * 30 = 435, and it must have that size before `addCentered` reads its width.
void KTPopupBase::setTitleTextField(const Ref<ZNGETextField>& textField) {
    disposeAndClear(_titleTextField);
    _titleTextField = textField;
    textField->setSize(popUpWidth() - 2 * TITLE_MARGIN, TITLE_HEIGHT);
    textField->setText(_title);
    addCentered(textField, TITLE_Y);
}

void KTPopupBase::addButton(const Ref<DisplayObject>& button) {
    _buttonsContainer->addChild(button);
}

void KTPopupBase::removeButton(const Ref<DisplayObject>& button) {
    _buttonsContainer->removeChild(button);
}

Ref<KTButton> KTPopupBase::addGameButton(const std::string& type, const std::string& text,
                                         Callback<Event&> onTriggered) {
    auto button = make<KTButton>(type);
    button->setText(text);
    button->setOnTriggered(std::move(onTriggered));
    addButton(button);
    return button;
}

Ref<Button> KTPopupBase::addPictureButton(std::string_view upSkin, std::string_view downSkin,
                                          Callback<Event&> onTriggered, const std::string& text) {
    auto button = make<Button>(guiTexture(upSkin), guiTexture(downSkin));
    button->setName(std::string(upSkin));
    // The label takes no touches, so that a tap on the text still counts for the button beneath
    // it.
    if (!text.empty())
        addText(*button, KTTextFormatConstants::FORMAT_ID_BUTTON_BLUE, PICTURE_BUTTON_LABEL, text::upperCased(text))
            ->setTouchable(false);
    button->addEventListener(Event::TRIGGERED, this, std::move(onTriggered));
    addButton(button);
    return button;
}

// The place is worked out once from the present widths, so size the piece first; a later change of
// width does not centre it again. A piece of 200 in a popup of 495 goes to 147.5, rounded to 148.
void KTPopupBase::addCentered(const Ref<DisplayObject>& piece, double y) {
    _contentContainer->addChild(piece);
    piece->setPosition(roundHalfUp((popUpWidth() - piece->width()) / 2), y);
}

void KTPopupBase::resetFunction() {
    setScale(1);
    setAlpha(1);
}

// Opens from half height and full transparency. Both animations are dropped first, so that an
// unfinished one does not work on the same scale and alpha.
void KTPopupBase::showFunction(Callback<> callback) {
    setScaleY(SHOW_START_SCALE_Y);
    setAlpha(0);
    disposeAndClear(_showAnimation);
    disposeAndClear(_hideAnimation);
    _showAnimation = make<ScaleFadeAnimation>(this, SHOW_SECONDS, 1, 1, std::move(callback), Transition::EASE_OUT);
}

// Sets no starting values, unlike the show: a popup closed while it is still opening fades from
// the state it has reached.
void KTPopupBase::hideFunction(Callback<> callback) {
    disposeAndClear(_showAnimation);
    disposeAndClear(_hideAnimation);
    _hideAnimation = make<ScaleFadeAnimation>(this, HIDE_SECONDS, 1, 0, std::move(callback), Transition::EASE_IN);
}

} // namespace velkaro
