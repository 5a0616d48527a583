/*
 * Lays out one reserve row: the hero's card on the left, and on the right an action slot, a sell
 * button and an expiry line. construct() builds the lasting parts once, and setData() fills them
 * for a player and rebuilds only the action slot, so one item can serve several players in turn.
 * Each tick of the timing service then refreshes the expiry line and enables or disables the
 * buttons. Presses leave as bubbling events that carry the current player.
 */
#include "game/screens/reserve/KTHeroReserveItem.h"

#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTSound.h"
#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"
#include "game/screens/common/views/KTHeroCardItem.h"
#include "game/screens/reserve/KTTeamReserveEvent.h"
#include "game/screens/reserve/KTTeamReserveModel.h"
#include "library/localization/Locale.h"
#include "platform/assets/AssetManager.h"

namespace velkaro {

namespace {

constexpr double CARD_RATIO = 0.6;
constexpr Point CARD_CORNER{36, 11};

constexpr double SLOT_X = 210;
constexpr Size SLOT_SIZE{400, 80};
// The three parts stack without overlap: the action slot covers 16 to 96, the sell slot 98 to 178,
// and the expiry line starts at 179.
constexpr double ACTION_TOP = 16;
constexpr double SELL_TOP = 98;
constexpr double BUTTON_WIDTH = 320;
constexpr Rectangle EXPIRY_BOX{SLOT_X, 179, SLOT_SIZE.width, 30};

constexpr Size NOTICE_SIZE{380, 70};
constexpr double NOTICE_ALPHA = 0.4;
constexpr Point NOTICE_CROSS{36, 35};
constexpr Rectangle NOTICE_TEXT_BOX{70, 2, 302, 66};

} // namespace

KTHeroReserveItem::KTHeroReserveItem(Ref<AssetManager> assetManager) : _assetManager(std::move(assetManager)) {}

void KTHeroReserveItem::construct() {
    Sprite::construct();
    _button = addSlot(ACTION_TOP);
    _card = add<KTHeroCardItem>(_assetManager, CARD_RATIO);
    _card->setPosition(CARD_CORNER);
    _sellButton = addButton(*addSlot(SELL_TOP), KTButton::BLUE_BUTTON_TYPE, "sell", KTTeamReserveEvent::SELL);
    _expiry = addText(*this, KTTextFormatConstants::FORMAT_ID_8, EXPIRY_BOX, {}, HAlign::Right);
    // Ticks can arrive before the first setData(), which is why updateExpiry() returns early
    // without a player.
    timingService().addEventListener(ZNGETimingService::TICK_EVENT, this, &KTHeroReserveItem::updateExpiry);
}

Ref<LayoutGroup> KTHeroReserveItem::addSlot(double top) {
    auto slot = add<LayoutGroup>();
    slot->setHorizontalLayout({.hAlign = HAlign::Center, .vAlign = VAlign::Center});
    slot->setSize(SLOT_SIZE.width, SLOT_SIZE.height);
    slot->setPosition(SLOT_X, top);
    return slot;
}

Ref<KTButton> KTHeroReserveItem::addButton(LayoutGroup& slot, const char* type, const char* textKey,
                                           const char* eventType) {
    auto button = slot.add<KTButton>(type);
    button->setText(textOf(textKey));
    button->setCustomWidth(BUTTON_WIDTH);
    // The player is read at the press and not captured, since the sell button is built once,
    // before any player is known. The event type is copied into a string, so that the comparison
    // below is by content.
    button->setOnTriggered([this, eventType = std::string(eventType)] {
        soundManager().playSound(KTSound::BUTTON_SOUND);
        // setData() settles touchability only once, so a hero may expire while the row is on show.
        // A sale is therefore checked again here, and for an expired hero the press makes its
        // sound but sends nothing.
        if (eventType != KTTeamReserveEvent::SELL || !hasExpired())
            dispatchEventWith(eventType, true, _player);
    });
    return button;
}

void KTHeroReserveItem::setData(const Ref<KTReservePlayer>& player) {
    _player = player;
    // Must come before updateExpiry(), which also sets the enabled state of the new action button.
    showAction();
    _card->setData(player->heroTemplate());
    _sellButton->price(player->costValue(), KTButton::COIN_ICON_TYPE);
    updateExpiry();
    _button->setTouchable(!hasExpired());
    _sellButton->setTouchable(!hasExpired());
}

void KTHeroReserveItem::showAction() {
    _button->disposeChildren();
    // The old button went with the slot's children. In the NOTHING state no other takes its place,
    // and updateExpiry() and canAct() rely on null to know that.
    _actionButton = nullptr;
    switch (_player->state()) {
    case KTReservePlayer::State::ADD_TO_TEMPLATE:
        _actionButton =
            addButton(*_button, KTButton::GREEN_BUTTON_TYPE, "add_to_template", KTTeamReserveEvent::ADD_TO_TEMPLATE);
        break;
    case KTReservePlayer::State::TRAIN_PLAYER:
        _actionButton = addButton(*_button, KTButton::YELLOW_BUTTON_TYPE, "evolve", KTTeamReserveEvent::TRAIN_HERO);
        break;
    case KTReservePlayer::State::NOTHING:
        // Returns at once, as there is no action button to glow.
        return showNothingToDo();
    }
    _actionButton->setGlowAnimation(true);
}

void KTHeroReserveItem::showNothingToDo() {
    const auto notice = _button->add<Sprite>();
    notice->add<Quad>(NOTICE_SIZE.width, NOTICE_SIZE.height, Colors::BLACK)->setAlpha(NOTICE_ALPHA);
    addCenteredImage(*notice, textureOf(_assetManager.get(), "x"), NOTICE_CROSS);
    addText(*notice, KTTextFormatConstants::FORMAT_ID_8, NOTICE_TEXT_BOX, textOf("nothing"), HAlign::Left);
}

// A missing countdown counts as expired and disables both buttons. A countdown with time left
// shows it, and one whose time left is zero, negative or not a number shows no text but leaves the
// buttons enabled.
void KTHeroReserveItem::updateExpiry() {
    if (!_player)
        return;
    const auto countdown = timingService().getCountdown(_player->countdownId());
    if (!countdown) {
        _expiry->setText(textOf("expired"));
    } else if (countdown->timeLeft() > 0) {
        const auto left = ZNGETimingService::timeToObject(countdown->timeLeft());
        _expiry->setText(Locale::getInstance().getText("expire", left.days, left.hours, left.minutes, left.seconds));
    } else {
        _expiry->setText({});
    }
    _sellButton->setEnabled(countdown != nullptr);
    if (_actionButton)
        _actionButton->setEnabled(countdown != nullptr);
}

// Asks the game's rules and not the countdown, so it can differ from what the expiry line shows.
// It needs a player to be set.
bool KTHeroReserveItem::hasExpired() const {
    return gameManager().checkPendingHeroExpired(_player->pendingHeroId());
}

// Combines the enabled state, which follows the ticks, with the slot's touchability, which dates
// from the last setData().
bool KTHeroReserveItem::canAct() const {
    return _actionButton && _actionButton->enabled() && _button->touchable();
}

} // namespace velkaro
