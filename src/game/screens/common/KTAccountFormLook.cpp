/*
 * Dresses the account forms: a backdrop, a sliced panel that grows with its form, and the labels,
 * inputs, buttons and error line that go on it. The methods build or style their piece from the
 * constants below and keep no state, so this class sets no order between them. The caller places
 * the pieces it gets back; addBackground alone adds its image to the view itself.
 */
#include "game/screens/common/KTAccountFormLook.h"

#include "framework/zngameengine/text/ZNGETextManager.h"
#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"
#include "platform/display/SlicedImage.h"
#include "platform/ui/TextInput.h"

namespace velkaro {

namespace {

// The bare name serves makeImage, while assetsPaths wraps it into "common/fondo_5.jpg"; both must
// go on naming the same picture.
constexpr const char* BACKGROUND = "fondo_5";
constexpr const char* PANEL = "background_form";
constexpr const char* PANEL_LIGHT = "background_form_light";
// The part of the panel's texture that stretches, from 44 to 122 across and from 44 to 154 down.
// The borders outside it keep their size, so the frame's corners are not distorted.
constexpr Rectangle PANEL_GRID{44, 44, 78, 110};
/// Within the panel's frame.
constexpr double LIGHT_INSET = 16;
// With a field 450 wide, the sides bring a form to 45 + 450 + 45 = 540.
constexpr Padding PANEL_PADDING{.top = 44, .right = 45, .bottom = 40, .left = 45};
constexpr double GAP = 10;

constexpr Size FIELD_SIZE{450, 64};
constexpr double LABEL_HEIGHT = 40;
constexpr double INPUT_FONT_SIZE = 28;
constexpr Color INK = 0x1B1238;
constexpr double BUTTON_WIDTH = 300;
constexpr double ERROR_HEIGHT = 80;
constexpr Color ERROR_COLOR = 0xFF0000;

/// The form's panel with the light over its middle, both as large as the form makes it.
class FormPanel final : public Sprite {
public:
    FormPanel(const Ref<Texture>& panel, const Ref<Texture>& light)
        : _panel(add<NineSliceImage>(panel, PANEL_GRID)), _light(addImage(*this, light, {LIGHT_INSET, LIGHT_INSET})) {}

    // The panel alone gives the size, since the light lies within it.
    double width() const override { return _panel->width(); }
    double height() const override { return _panel->height(); }
    void setWidth(double width) override {
        _panel->setWidth(width);
        // The light starts 16 in from the left, so it must lose 16 twice to stay centred: a panel
        // 540 wide gets a light of 508.
        _light->setWidth(width - 2 * LIGHT_INSET);
    }
    void setHeight(double height) override {
        _panel->setHeight(height);
        _light->setHeight(height - 2 * LIGHT_INSET);
    }

private:
    Ref<NineSliceImage> _panel;
    Ref<Image> _light;
};

} // namespace

ZNGEScreenView::Paths KTAccountFormLook::assetsPaths() const {
    return {std::string("common/") + BACKGROUND + ".jpg"};
}

void KTAccountFormLook::addBackground(ZNGEScreenView& view) const {
    const auto background = view.makeImage(BACKGROUND);
    // Width and height are set separately, so the picture fills the stage whatever its own
    // proportions.
    background->setSize(ZNGEScreenView::stageWidth(), ZNGEScreenView::stageHeight());
    background->setOpaque(true);
    view.addChild(background);
}

LineLayout KTAccountFormLook::columnLayout() const {
    return {.hAlign = HAlign::Center, .vAlign = VAlign::Center};
}

void KTAccountFormLook::styleForm(LayoutGroup& form) const {
    form.setVerticalLayout({.gap = GAP, .hAlign = HAlign::Center, .padding = PANEL_PADDING});
    // Without the panel's texture the form keeps its layout and gets no background.
    if (const Ref<Texture> panel = guiTexture(PANEL))
        form.setBackground(make<FormPanel>(panel, guiTexture(PANEL_LIGHT)));
}

Ref<DisplayObject> KTAccountFormLook::makeLabel(const std::string& text) const {
    return ZNGETextManager::getTextfield(KTTextFormatConstants::FORMAT_ID_9_2, ZNGETextFormat::HALIGN_CENTER,
                                         ZNGETextFormat::VALIGN_CENTER, 0, 0,
                                         {.text = text, .width = FIELD_SIZE.width, .height = LABEL_HEIGHT});
}

Ref<TextInput> KTAccountFormLook::makeInput() const {
    const auto input = make<TextInput>(TextStyle{.fontName = KTTextFormatConstants::FONT_NAME_CARTER,
                                                 .fontSize = INPUT_FONT_SIZE,
                                                 .color = INK,
                                                 .hAlign = HAlign::Center,
                                                 .vAlign = VAlign::Center});
    if (const Ref<Texture> box = guiTexture("text_input_box"))
        input->setBackground(make<Image>(box));
    // A fixed size, as wide as the labels and the error line, so that their centred texts line up.
    input->setSize(FIELD_SIZE.width, FIELD_SIZE.height);
    return input;
}

Ref<DisplayObject> KTAccountFormLook::makeButton(const std::string& caption, bool sendsForm) const {
    // The button that sends the form is green and the others are blue, so the main action stands
    // out.
    const auto button = make<KTButton>(sendsForm ? KTButton::GREEN_BUTTON_TYPE : KTButton::BLUE_BUTTON_TYPE);
    button->setText(caption);
    button->setCustomWidth(BUTTON_WIDTH);
    return button;
}

Ref<TextField> KTAccountFormLook::makeErrorLine() const {
    // Made without text but with its full height of 80, so the room for a message does not depend
    // on its length.
    const auto line = ZNGETextManager::getTextfield(KTTextFormatConstants::FORMAT_ID_12, ZNGETextFormat::HALIGN_CENTER,
                                                    ZNGETextFormat::VALIGN_CENTER, 0, 0,
                                                    {.width = FIELD_SIZE.width, .height = ERROR_HEIGHT});
    line->setColor(ERROR_COLOR);
    return line;
}

} // namespace velkaro
