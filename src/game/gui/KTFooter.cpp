/*
 * Draws a band with two buttons that open screens, and keeps a count badge on each button. draw()
 * makes the buttons first, since the badges and captions are placed by them, and then listens for
 * savegame updates. Each update draws both badges anew.
 */
#include "game/gui/KTFooter.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "framework/zngameengine/text/ZNGETextManager.h"
#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "game/globals/KTSound.h"
#include "game/gui/KTBadge.h"
#include "game/screens/common/views/KTBottomBar.h"
#include "library/localization/Locale.h"
#include "platform/core/Text.h"

namespace velkaro {

namespace {

constexpr Point CAPTION_OFFSET{140, 45};
constexpr double BADGE_Y = 30;

} // namespace

void KTFooter::draw() {
    ZNGEFooter::draw();
    // Added first to lie behind the buttons, but placed only at the end, when the other parts are
    // in.
    const auto band = add<KTBottomBar>();

    _packs.button = addButton("foot_packs", "foot_packs2", ZNGEScreensTags::PACKS);
    _packs.button->setX(params().horizontalMargin);
    _squad.button = addButton("foot_squad", "foot_squad2", ZNGEScreensTags::TEAM);
    _squad.button->setX(StageLayoutUtils::stageWidth() - _squad.button->width() - params().horizontalMargin);
    drawBadges();
    addCaption(*_packs.button, "menu_packs");
    addCaption(*_squad.button, "menu_team");

    band->setY(height() - band->height());
    initListeners();
}

// With a stage 1000 high and a footer of 150 this gives 850, flush with the bottom edge, and
// endingY() gives 1000, just out of view.
int KTFooter::startingY() const {
    return toInt(StageLayoutUtils::stageHeight() - height());
}

int KTFooter::endingY() const {
    return toInt(StageLayoutUtils::stageHeight());
}

Ref<ImageButton> KTFooter::addButton(const char* upTexture, const char* downTexture, const char* screenTag) {
    auto button = add<ImageButton>(uiAssetManager().getTexture(upTexture), uiAssetManager().getTexture(downTexture));
    // The lambda keeps the pointer and not a copy of the text, so the tag must live as long as the
    // button.
    button->addEventListener(Event::TRIGGERED, this, [screenTag] {
        soundManager().playSound(KTSound::BUTTON_SOUND);
        screenManager().showScreen(screenTag);
    });
    return button;
}

void KTFooter::addCaption(const DisplayObject& button, const char* textKey) {
    const auto caption = ZNGETextManager::getLabel(params().textFormatID);
    caption->setText(text::upperCased(Locale::getInstance().getText(textKey)));
    caption->setPosition(button.position() + CAPTION_OFFSET);
    // The caption lies over the button without being its child, so it must let taps through.
    caption->setTouchable(false);
    addChild(caption);
}

void KTFooter::initListeners() {
    savegameModel().addEventListener(ZNGESavegameEvent::SAVEGAME_UPDATED, this, &KTFooter::drawBadges);
}

void KTFooter::drawBadges() {
    const Ref<ZNGESaveGameVO> savegame = savegameModel().currentSaveGame;
    // Without a savegame both counts are 0, which removes the badges.
    drawBadge(_packs, savegame ? countOf(savegame->packets) : 0);
    drawBadge(_squad, savegame ? countOf(savegame->clientData->pendingHeroes) : 0);
}

void KTFooter::drawBadge(Entry& entry, int count) {
    // The old badge goes in every case, so a count that falls to 0 leaves none behind.
    disposeAndClear(entry.badge);
    if (count == 0)
        return;
    const auto badge = make<KTBadge>();
    badge->setCount(count);
    // The badge ends at the button's right edge: one 30 wide on a button of 200 starts at 170.
    badge->setPosition(entry.button->width() - badge->width(), BADGE_Y);
    entry.button->addChild(badge);
    entry.badge = badge;
}

} // namespace velkaro
