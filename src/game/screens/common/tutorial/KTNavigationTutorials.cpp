#include "game/screens/common/tutorial/KTNavigationTutorials.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/screens/ZNGEScreenView.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr double NARRATOR_WIDTH = 200;
/// Little enough to leave the text of a low balloon clear.
constexpr double NARRATOR_OVERLAP = 16;
/// The reserve button's badge sticks out by this much, up and to the right.
constexpr double BADGE_ROOM = 20;
/// The menu's campaign area across the stage, and the room left above and below its card.
constexpr double CAMPAIGN_AREA_X = 20;
constexpr double CAMPAIGN_AREA_WIDTH = 400;
constexpr double CAMPAIGN_CARD_ROOM = 10;

/// Over the bench, unless that is where the hero stands. Low on a tall screen, but never so low that the coach beneath
/// it leaves the stage.
Rectangle balloonClearOf(const Ref<DisplayObject>& heroItem) {
    constexpr double height = 200;
    const double stageHeight = ZNGEScreenView::stageHeight();
    if (heroItem && heroItem->stageBounds().y > stageHeight / 2)
        return {20, 50, 500, height};
    const Ref<Texture> coach = uiAssetManager().getTexture(KTTutorial::NARRATOR_TEXTURE);
    const double coachHeight = coach ? NARRATOR_WIDTH * coach->height() / coach->width() : 0;
    return {20, std::min(550.0, stageHeight - coachHeight + NARRATOR_OVERLAP - height), 500, height};
}

} // namespace

KTNavigationTutorial::KTNavigationTutorial(const Ref<DisplayObject>& target, const Guide& guide) : _target(target) {
    if (!target)
        return;
    addTextsByPrefix(guide.textPrefix, 1, guide.balloon);
    addAction(1, [this, guide] { step1(guide); });
}

void KTNavigationTutorial::step1(const Guide& guide) {
    showNarrator(NARRATOR_WIDTH, _currentTextContainer->bounds().bottom() - NARRATOR_OVERLAP);
    const Rectangle area = holeFor(_target->stageBounds());
    showHand(guide.handDirection,
             {guide.handDirection == KTHandComponent::DIRECTION_E ? area.x : area.right(), area.center().y});
    createDisablerMask(area, false, true, false);
    advanceOn(guide.sender == Sender::View ? Ref<DisplayObject>(view()) : _target, guide.endEvent);
}

KTTutorialGoTeam::KTTutorialGoTeam(const Ref<DisplayObject>& teamBtn)
    : KTNavigationTutorial(
          teamBtn,
          {"lht_go_team_", {120, 150, 400, 100}, Event::TRIGGERED, Sender::Target, KTHandComponent::DIRECTION_E}) {}

KTTutorialGoPacks::KTTutorialGoPacks(const Ref<DisplayObject>& packsBtn)
    : KTNavigationTutorial(packsBtn, {"art_go_packs_", {120, 150, 400, 100}, Event::TRIGGERED}) {}

KTTutorialGoBack::KTTutorialGoBack(const Ref<DisplayObject>& backBtn)
    : KTNavigationTutorial(backBtn, {"art_go_back_", {20, 150, 600, 200}, Event::TRIGGERED}) {}

// The button may still be sliding in.
Rectangle KTTutorialGoBack::holeFor(const Rectangle& bounds) const {
    return {1, 1, bounds.width, bounds.height};
}

KTTutorialGoCampaign::KTTutorialGoCampaign(const Ref<DisplayObject>& menuClip, std::string clipEvent,
                                           const Ref<DisplayObject>& campaignCard)
    : KTNavigationTutorial(
          menuClip, {"art_go_campaign_", {90, std::trunc(0.55 * stageHeight()), 500, 125}, std::move(clipEvent)}),
      _campaignCard(campaignCard) {}

// The card may still be sliding in across, never up or down, so only its height on the stage is read.
Rectangle KTTutorialGoCampaign::holeFor(const Rectangle&) const {
    const Ref<DisplayObject> campaignCard = _campaignCard.lock();
    if (!campaignCard)
        return {CAMPAIGN_AREA_X, 0.15 * stageHeight(), CAMPAIGN_AREA_WIDTH, 420};
    const Rectangle card = campaignCard->stageBounds();
    return {CAMPAIGN_AREA_X, card.y - CAMPAIGN_CARD_ROOM, CAMPAIGN_AREA_WIDTH, card.height + 2 * CAMPAIGN_CARD_ROOM};
}

KTTutorialGoCampaignPlayGame::KTTutorialGoCampaignPlayGame(const Ref<DisplayObject>& playGameBtn, std::string viewEvent)
    : KTNavigationTutorial(playGameBtn,
                           {"art_campaign_view_play_game_", {20, 50, 600, 100}, std::move(viewEvent), Sender::View}) {}

KTTutorialGoPreviousPlayGame::KTTutorialGoPreviousPlayGame(const Ref<DisplayObject>& playGameBtn, std::string viewEvent)
    : KTNavigationTutorial(playGameBtn,
                           {"art_previous_view_play_game_", {20, 150, 600, 200}, std::move(viewEvent), Sender::View}) {}

KTTutorialGoCharacter::KTTutorialGoCharacter(const Ref<DisplayObject>& characterBtn, std::string viewEvent)
    : KTNavigationTutorial(characterBtn,
                           {"art_go_character_", balloonClearOf(characterBtn), std::move(viewEvent), Sender::View}) {}

KTTutorialGoReserve::KTTutorialGoReserve(const Ref<DisplayObject>& reserveBtn, std::string viewEvent)
    : KTNavigationTutorial(reserveBtn, {"art_go_reserve_", {20, 50, 600, 200}, std::move(viewEvent), Sender::View}) {}

Rectangle KTTutorialGoReserve::holeFor(const Rectangle& bounds) const {
    return {bounds.x, bounds.y - BADGE_ROOM, bounds.width + BADGE_ROOM, bounds.height + BADGE_ROOM};
}

} // namespace velkaro
