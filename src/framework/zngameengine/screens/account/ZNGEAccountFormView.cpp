#include "framework/zngameengine/screens/account/ZNGEAccountFormView.h"

#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollContainer.h"
#include "platform/ui/TextInput.h"

namespace velkaro {

namespace {

constexpr double GAP = 14;
constexpr double TOP_MARGIN = 110;
constexpr double FIELD_WIDTH = 460;
constexpr double LABEL_HEIGHT = 40;
constexpr double INPUT_HEIGHT = 60;
constexpr Size BUTTON_SIZE{300, 64};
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

void ZNGEAccountFormView::initializeUIComponents(Callback<> onComplete) {
    add<Quad>(stageWidth(), stageHeight(), Colors::BLACK);
    _column = add<ScrollContainer>();
    _column->setSize(stageWidth(), stageHeight());
    _column->content().setVerticalLayout({.gap = GAP, .hAlign = HAlign::Center, .padding = {.top = TOP_MARGIN}});
    addRows();

    const auto errorLine =
        _column->content().add<TextField>(FIELD_WIDTH, ERROR_HEIGHT, "", centered(ERROR_COLOR, ERROR_FONT_SIZE));
    addEventListener(_errorEvent, this,
                     [errorLine](Event& event) { errorLine->setText(event.data().find<std::string>().value_or("")); });
    onComplete();
}

void ZNGEAccountFormView::addField(const std::string& key, const std::string& label, bool isMasked) {
    _column->content().add<TextField>(FIELD_WIDTH, LABEL_HEIGHT, label, centered(Colors::WHITE));
    const auto input = _column->content().add<TextInput>(centered(Colors::BLACK));
    input->setName(key);
    input->setBackground(make<Quad>(FIELD_WIDTH, INPUT_HEIGHT));
    input->setSize(FIELD_WIDTH, INPUT_HEIGHT);
    input->setDisplayAsPassword(isMasked);
    _fields[key] = input;
}

void ZNGEAccountFormView::addButton(const std::string& caption, Callback<> onTriggered) {
    const auto button = _column->content().add<Button>();
    button->setDefaultSkin(make<Quad>(BUTTON_SIZE.width, BUTTON_SIZE.height, BUTTON_COLOR));
    button->add<TextField>(BUTTON_SIZE.width, BUTTON_SIZE.height, caption, centered(Colors::WHITE))
        ->setTouchable(false);
    button->addEventListener(Event::TRIGGERED, this, std::move(onTriggered));
}

void ZNGEAccountFormView::addButton(const std::string& caption, const char* eventType) {
    addButton(caption, [this, eventType] { dispatchEventWith(eventType); });
}

void ZNGEAccountFormView::addSubmitButton(const char* eventType) {
    addButton("SUBMIT", [this, eventType] {
        ValueMap texts;
        for (const auto& [key, input] : _fields)
            texts[key] = input->text();
        dispatchEventWith(eventType, true, texts);
    });
}

} // namespace velkaro
