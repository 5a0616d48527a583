/*
 * Builds the plain parts of an account form from quads and text fields: a black backdrop, labels,
 * inputs, buttons and an error line. The methods are const and keep none of the parts they make,
 * so they can be called in whatever order the form view needs, and the view decides where each
 * part goes. Labels, inputs and the error line share one width, which lines them up in a centred
 * column; buttons are narrower.
 */
#include "framework/zngameengine/screens/account/ZNGEAccountFormLook.h"

#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"

namespace velkaro {

namespace {

constexpr double GAP = 14;
constexpr double TOP_MARGIN = 110;
constexpr double FIELD_WIDTH = 460;
constexpr double LABEL_HEIGHT = 40;
constexpr double INPUT_HEIGHT = 60;
constexpr Size BUTTON_SIZE{300, 64};
// Over twice a label's height, and with a smaller font, so that a server's message has more room
// than a caption.
constexpr double ERROR_HEIGHT = 90;
constexpr Color BUTTON_COLOR = 0x2F62E0;
constexpr Color ERROR_COLOR = 0xFF0000;
constexpr double FONT_SIZE = 26;
constexpr double ERROR_FONT_SIZE = 20;

TextStyle centered(Color color, double fontSize = FONT_SIZE) {
    return {.fontName = "Verdana",
            .fontSize = fontSize,
            .color = color,
            .hAlign = HAlign::Center,
            .vAlign = VAlign::Center};
}

} // namespace

void ZNGEAccountFormLook::addBackground(ZNGEScreenView& view) const {
    view.add<Quad>(ZNGEScreenView::stageWidth(), ZNGEScreenView::stageHeight(), Colors::BLACK);
}

LineLayout ZNGEAccountFormLook::columnLayout() const {
    return {.hAlign = HAlign::Center, .padding = {.top = TOP_MARGIN}};
}

void ZNGEAccountFormLook::styleForm(LayoutGroup& form) const {
    form.setVerticalLayout({.gap = GAP, .hAlign = HAlign::Center});
}

Ref<DisplayObject> ZNGEAccountFormLook::makeLabel(const std::string& text) const {
    return make<TextField>(FIELD_WIDTH, LABEL_HEIGHT, text, centered(Colors::WHITE));
}

Ref<TextInput> ZNGEAccountFormLook::makeInput() const {
    // The typed text is black, so the background quad, made with no colour of its own, has to
    // contrast with it.
    const auto input = make<TextInput>(centered(Colors::BLACK));
    input->setBackground(make<Quad>(FIELD_WIDTH, INPUT_HEIGHT));
    input->setSize(FIELD_WIDTH, INPUT_HEIGHT);
    return input;
}

// The flag is ignored, so the submit button looks like the others here; an overriding look can use
// it to set that button apart.
Ref<DisplayObject> ZNGEAccountFormLook::makeButton(const std::string& caption, bool /*sendsForm*/) const {
    const auto button = make<Button>();
    button->setDefaultSkin(make<Quad>(BUTTON_SIZE.width, BUTTON_SIZE.height, BUTTON_COLOR));
    // The caption covers the whole button, so it takes no touches itself and leaves them to the
    // button.
    button->add<TextField>(BUTTON_SIZE.width, BUTTON_SIZE.height, caption, centered(Colors::WHITE))
        ->setTouchable(false);
    return button;
}

Ref<TextField> ZNGEAccountFormLook::makeErrorLine() const {
    return make<TextField>(FIELD_WIDTH, ERROR_HEIGHT, "", centered(ERROR_COLOR, ERROR_FONT_SIZE));
}

} // namespace velkaro
