/*
 * Draws the panel for choosing targets and turns its two buttons on and off by the count it is
 * given. It keeps the total but not the current count, so its owner has to call `setNum` after
 * each change. The constructor ends with `setNum(0)`, which needs the counter and both buttons in
 * place.
 */
#include "game/screens/match/powers/KTSelectPopup.h"

#include "game/globals/KTGameEvent.h"
#include "game/gui/Pieces.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Text.h"
#include "platform/ui/Button.h"

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

constexpr Rectangle TITLE_BOX{36, 26, 488, 60};
constexpr Rectangle DESCRIPTION_BOX{36, 84, 488, 38};
constexpr int SLOTS = 5;
constexpr Point FIRST_SLOT{176, 148};
constexpr double SLOT_PITCH = 52;
constexpr Color UNUSED_SLOT_TINT = 0x808080;
constexpr double BUTTONS_Y = 186;
constexpr double CANCEL_X = 52;
constexpr double ACCEPT_X = 288;
constexpr Rectangle BUTTON_LABEL{16, 10, 188, 44};
constexpr double SWITCHED_OFF_ALPHA = 0.5;

void enable(Button& button, bool enabled) {
    button.setEnabled(enabled);
    button.setAlpha(enabled ? 1 : SWITCHED_OFF_ALPHA);
}

} // namespace

KTSelectPopup::KTSelectPopup(Ref<AssetManager> assetManager, const std::string& title, const std::string& description,
                             int total)
    : _assetManager(std::move(assetManager)), _total(total) {
    addImage(*this, textureOf(_assetManager.get(), "contenedor"));
    Rectangle titleBox = TITLE_BOX;
    // Without a description the title takes over its space, growing from 60 to 98 high.
    if (description.empty())
        titleBox.height += DESCRIPTION_BOX.height;
    addText(*this, Formats::FORMAT_ID_1, titleBox, title);
    addText(*this, Formats::FORMAT_ID_3, DESCRIPTION_BOX, description);

    _counter = add<Sprite>();
    _cancel = addButton("boton_2a", "boton_2b", "cancel", CANCEL_X, KTGameEvent::CANCEL_POWER_UP);
    _accept = addButton("boton_1a", "boton_1b", "accept", ACCEPT_X, Event::COMPLETE);
    setNum(0);
}

Ref<Button> KTSelectPopup::addButton(const char* upSkin, const char* downSkin, const char* textKey, double x,
                                     const char* event) {
    auto button = add<Button>(textureOf(_assetManager.get(), upSkin), textureOf(_assetManager.get(), downSkin));
    button->setPosition(x, BUTTONS_Y);
    addText(*button, Formats::FORMAT_ID_4, BUTTON_LABEL, text::upperCased(textOf(textKey)))->setTouchable(false);
    // The handler keeps the bare pointer, so `event` must outlive the button, as a string constant
    // does.
    button->addEventListener(Event::TRIGGERED, this, [this, event] { dispatchEventWith(event, true); });
    return button;
}

void KTSelectPopup::setNum(int count) {
    // The circles are made anew on each call. With a total of 3 and a count of 1, the first is
    // filled, two are open and the last two are greyed. A total above 5 gets no extra circles, but
    // the buttons still go by the real numbers.
    _counter->disposeChildren();
    for (int slot = 0; slot < SLOTS; ++slot) {
        const Ref<Texture> texture = textureOf(_assetManager.get(), slot < count ? "circulo2" : "circulo1");
        const Ref<Image> circle = addCenteredImage(*_counter, texture, FIRST_SLOT + Point{slot * SLOT_PITCH, 0});
        if (slot >= count && slot >= _total)
            circle->setColor(UNUSED_SLOT_TINT);
    }
    // Accept needs an exact match: a count past the total switches it off again and Cancel back
    // on.
    enable(*_accept, count == _total);
    enable(*_cancel, count != _total);
}

} // namespace velkaro
