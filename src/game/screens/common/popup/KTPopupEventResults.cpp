/*
 * Shows the name of a finished event, the player's rank and the prizes, and consumes the reward on
 * accept. The event may be set before or after the content is built, and its pictures load on
 * their own, so the pieces can become ready in different orders. `fill` and `showTiles` therefore
 * return quietly until what they need is there, and are called again from each place that supplies
 * a part.
 */
#include "game/screens/common/popup/KTPopupEventResults.h"

#include "framework/zngameengine/managers/ZNGEAchievementsManager.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/vo/ZNGERewardsVO.h"
#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"
#include "game/screens/common/views/component/KTRewardListRenderer.h"
#include "game/screens/common/views/component/KTRewardsList.h"
#include "game/screens/common/views/component/RewardPictures.h"
#include "library/localization/Locale.h"

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

constexpr double WIDTH = 585;
constexpr Point FRAME_CENTER{WIDTH / 2, 230};
constexpr Rectangle NAME_BOX{66, 148, WIDTH - 132, 50};
constexpr Rectangle POSITION_TITLE_BOX{66, 198, WIDTH - 132, 38};
constexpr Rectangle POSITION_BOX{66, 234, WIDTH - 132, 80};
constexpr Rectangle REWARD_TITLE_BOX{66, 334, WIDTH - 132, 38};
constexpr double LIST_WIDTH = WIDTH - 61;
constexpr double LIST_Y = 360;
/// The tiles have no labels here, so the list may end under their pictures.
constexpr double LIST_HEIGHT = 265;
constexpr double BUTTON_WIDTH = 240;

constexpr const char* FALLBACK_LANGUAGE = "es";

// Tries the current language, then the fallback language, and ends with an empty name.
std::string eventNameOf(const ZNGERewardItemInfoVO& info) {
    const auto nameIn = [&info](std::string_view language) {
        return json::text(json::member(*info.eventInfo, language), "name");
    };
    return nameIn(Locale::getInstance().language()).value_or(nameIn(FALLBACK_LANGUAGE).value_or(""));
}

// The rank may be stored as a number or as text; when it is neither, the result is empty.
std::string rankOf(const ZNGERewardItemInfoVO& info) {
    if (const auto rank = json::number(*info.eventRank, "rank"))
        return toText(*rank);
    return json::text(*info.eventRank, "rank").value_or("");
}

// The bands add up: rank 7 unlocks both 100 and 10, rank 50 only 100, and rank 1 both bands and
// the win. A rank below 1 unlocks nothing.
void unlockAchievementsOf(int rank) {
    if (rank < 1)
        return;
    for (const int band : {100, 10})
        if (rank <= band)
            achievementsManager().unlockAchievement(ZNGEAchievementsManager::FINISH_EVENT_ID + toText(band));
    if (rank == 1)
        achievementsManager().unlockAchievement(ZNGEAchievementsManager::WIN_EVENT_ID);
}

} // namespace

void KTPopupEventResults::onDispose() {
    disposeAndClear(_pictures);
    KTPopupInfo::onDispose();
}

void KTPopupEventResults::setRewardEvent(Ref<ZNGERewardsVO> rewardEvent) {
    _rewardEvent = std::move(rewardEvent);
    // Cleared before `fill`, which would otherwise show the new prizes while their pictures are
    // still loading.
    _picturesLoaded = false;
    fill();
    loadPictures();
}

void KTPopupEventResults::initializeContent() {
    setPopUpWidth(WIDTH);
    KTPopupInfo::initializeContent();
    setCloseButtonEnabled(false);
    // With the close button hidden as well, the accept button is the way out that this popup
    // offers, and it consumes the reward.
    closeOnOverlayTouch = false;
    if (title().empty())
        setTitle(textOf("event_ended"));

    Sprite& content = *_contentContainer;
    addCenteredImage(content, guiTexture("fondoeventosfinalizados"), FRAME_CENTER);
    _eventName = addText(content, Formats::FORMAT_ID_8_1, NAME_BOX);
    addText(content, Formats::FORMAT_ID_3_1, POSITION_TITLE_BOX, textOf("event_pos_title"));
    _position = addText(content, Formats::FORMAT_ID_8_5, POSITION_BOX);
    addText(content, Formats::FORMAT_ID_3_1, REWARD_TITLE_BOX, textOf("event_reward_title"));

    _list = make<KTRewardsList>(std::vector<Value>(), KTRewardsList::tilesOf<KTRewardListRenderer>());
    _list->setSize(LIST_WIDTH, LIST_HEIGHT);
    _list->setHorizontalLayout({.hAlign = HAlign::Center});
    addCentered(_list, LIST_Y);

    const auto accept = addGameButton(KTButton::GREEN_BUTTON_TYPE, textOf("accept"), [this] { onAcceptButton(); });
    accept->setCustomWidth(BUTTON_WIDTH);
    // Catches up with an event that was set before there was anything to fill.
    fill();
}

void KTPopupEventResults::fill() {
    if (!_list || !_rewardEvent)
        return;
    _eventName->setText(eventNameOf(_rewardEvent->info));
    _position->setText(rankOf(_rewardEvent->info));
    // Read back from the text on show, because the rank may have come as text and not as a number.
    unlockAchievementsOf(toInt(parseLeadingNumber(_position->text())));
    showTiles();
}

void KTPopupEventResults::loadPictures() {
    if (!_rewardEvent)
        return;
    // Tiles that the list reuses keep the manager that they were made with.
    if (!_pictures)
        _pictures = make<RewardPictures>();
    // The same prizes become the tiles in `showTiles`, so each tile's picture has been asked for
    // here.
    _pictures->load(Prize::allOf(*_rewardEvent), guard([this] {
                        _picturesLoaded = true;
                        showTiles();
                    }));
}

// Reached from `fill` and from the end of the load; whichever comes last finds both the list and
// the pictures and does the work.
void KTPopupEventResults::showTiles() {
    if (!_list || !_picturesLoaded)
        return;
    // Set before `init` and the items, so that the tiles are made with this manager. The list was
    // created empty and gets its prizes only now.
    _list->assetManager = _pictures;
    _list->init();
    _list->setItems(Prize::allOf(*_rewardEvent));
}

void KTPopupEventResults::onAcceptButton() {
    // Without an event there is nothing to consume, and the button just closes the popup.
    if (_rewardEvent)
        gameManager().consumeRewards({_rewardEvent->id});
    requestClose();
}

} // namespace velkaro
