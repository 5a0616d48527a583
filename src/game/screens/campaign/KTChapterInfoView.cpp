/*
 * Lays out a chapter's panel from rows at fixed places and shares out whatever extra height it is
 * given. construct builds the backdrops, the texts, the play button and two empty rows; the two
 * drops that it works out first are used by the methods that place the details. loadExtraAssets
 * later fetches the pictures and fills the rows with rivals and rewards, so it needs a constructed
 * panel. The play button reports the choice as an event that carries the act's and the chapter's
 * templates.
 */
#include "game/screens/campaign/KTChapterInfoView.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/factory/ZNGEHeroFactory.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTSound.h"
#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"
#include "game/screens/campaign/KTCampaignEvent.h"
#include "game/screens/campaign/KTRewardItemComponent.h"
#include "game/screens/common/views/KTHeroListItemBig.h"
#include "game/screens/common/views/component/RewardPictures.h"
#include "platform/core/Text.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

constexpr double WIDTH = KTConstants::STAGE_WIDTH;
// These places hold for a panel without spare height, which is 364 + 272 = 636 high.
constexpr Rectangle RIVALS_ROW{0, 0, WIDTH, 310};
// Negative, so neighbouring tiles overlap by 10.
constexpr double RIVALS_GAP = -10;
// Runs from 306 to 370 and so laps over the end of the rivals' row at 310 and the start of the
// details at 364.
constexpr Rectangle TITLE_BAND{0, 306, WIDTH, 64};
constexpr Rectangle TITLE_BOX{20, 310, WIDTH - 40, 54};
constexpr double DETAILS_Y = 364;
constexpr double DETAILS_HEIGHT = 272;
/// Of the height that the panel has beyond its rows, the rivals' stage takes this share; the rest goes to the details,
/// whose rows stay together in their middle.
constexpr double RIVALS_SHARE = 0.45;

// The details follow one another closely: restrictions from 372 to 430, rewards from 432 to 546,
// the play button from 550 to 626. A change to one of them has to leave room for the next.
constexpr Rectangle RESTRICTIONS_ROW{20, 372, WIDTH - 40, 58};
constexpr double RESTRICTION_TITLE_HEIGHT = 23;
constexpr Color REQUIRED_COLOR = 0xFF7A7A;
constexpr Color EXCLUDED_COLOR = 0x7AD4FF;

constexpr Rectangle REWARDS_ROW{10, 432, WIDTH - 20, 114};
constexpr Rectangle PLAY_BUTTON{190, 550, 260, 76};
constexpr Rectangle VICTORIES_TITLE_BOX{470, 553, 150, 24};
constexpr Rectangle VICTORIES_BOX{470, 573, 150, 46};
constexpr double FADE_IN_SECONDS = 0.4;

Rectangle lowered(Rectangle box, double by) {
    box.y += by;
    return box;
}

std::string namesOf(const std::vector<std::string>& templateIds) {
    std::vector<std::string> names;
    for (const std::string& id : templateIds)
        if (const auto hero = templatesModel().getHeroTemplateByID(id))
            names.push_back(hero->shortName);
    return text::join(names, textOf("inline_list_separation_mark"));
}

} // namespace

void KTChapterInfoView::construct() {
    Sprite::construct();
    _pictures = make<RewardPictures>();

    // A height of 736 leaves 100 to spare: the rivals' stage grows by 45, the title drops by 45,
    // and the details get 272 + 55 = 327. Their rows then drop by 45 + 28 = 73, which centres them
    // in that room. A height of 636 or less, the default 0 included, gives no growth and no drop.
    const double spare = std::max(0.0, _height - (DETAILS_Y + DETAILS_HEIGHT));
    const double rivalsGrowth = std::round(spare * RIVALS_SHARE);
    const double detailsHeight = DETAILS_HEIGHT + spare - rivalsGrowth;
    _titleDrop = rivalsGrowth;
    _detailsDrop = rivalsGrowth + std::round((detailsHeight - DETAILS_HEIGHT) / 2);

    // The room that the rows leave shows the stage and the board, but takes no touch: a tap there reaches the shade
    // beneath and closes the panel, as beside a panel without room to spare.
    const Rectangle rivals{RIVALS_ROW.x, RIVALS_ROW.y, RIVALS_ROW.width, RIVALS_ROW.height + rivalsGrowth};
    // Both tops are measured from the upper edge of their own backdrop. In a panel of 736 the
    // rivals' rows span 22.5 to 332.5 of their stage, and those of the details 28 to 300 of their
    // board.
    const double rivalsTop = rivalsGrowth / 2;
    const double detailsTop = _detailsDrop - rivalsGrowth;
    const auto parts = {addBackdropParts(*this, textureOf(_assetManager.get(), "fondopersonajesprincipales"), rivals,
                                         0.5, {rivalsTop, rivalsTop + RIVALS_ROW.height}),
                        addBackdropParts(*this, textureOf(_assetManager.get(), "fondodetalles"),
                                         {0, DETAILS_Y + rivalsGrowth, WIDTH, detailsHeight}, 0,
                                         {detailsTop, detailsTop + DETAILS_HEIGHT})};
    for (const std::vector<Ref<Image>>& band : parts)
        if (band.size() == 3) {
            band.front()->setTouchable(false);
            band.back()->setTouchable(false);
        }
    // Added after both backdrops, so that it lies over them where they meet.
    addImage(*this, textureOf(_assetManager.get(), "fondoinfo"), {0, TITLE_BAND.y + _titleDrop});
    // The row takes the stretched height and centres its tiles in it, which keeps them in the
    // middle of the grown stage.
    _rivalsRow = addRow(rivals, RIVALS_GAP);
    // The blank gives the last slanted letter room.
    addText(*this, Formats::FORMAT_ID_3, lowered(TITLE_BOX, _titleDrop), chapter().name + " ");
    addRestrictions();
    _rewardsRow = addRow(lowered(REWARDS_ROW, _detailsDrop), 0);
    addPlayButton();
    addVictories();
}

void KTChapterInfoView::onDispose() {
    // The panel made this store itself and has to dispose of it. _assetManager was handed in by
    // the caller and is left alone.
    _pictures->dispose();
    Sprite::onDispose();
}

Ref<LayoutGroup> KTChapterInfoView::addRow(const Rectangle& place, double gap) {
    auto row = add<LayoutGroup>();
    row->setHorizontalLayout({.gap = gap, .hAlign = HAlign::Center, .vAlign = VAlign::Center});
    row->setPosition(place.x, place.y);
    row->setSize(place.width, place.height);
    return row;
}

void KTChapterInfoView::addRestrictions() {
    const auto& required = chapter().requiredHeroesTemplateIDs;
    const auto& excluded = chapter().excludedHeroesTemplateIDs;
    if (required.empty() && excluded.empty()) {
        addText(*this, Formats::FORMAT_ID_8, lowered(RESTRICTIONS_ROW, _detailsDrop),
                textOf("no_chapter_restrictions"));
        return;
    }

    Rectangle column = lowered(RESTRICTIONS_ROW, _detailsDrop);
    // With both lists present each gets half the width; a single list keeps the whole row.
    if (!required.empty() && !excluded.empty())
        column.width /= 2;
    const auto addColumn = [&](const std::vector<std::string>& ids, const char* titleKey, Color color) {
        if (ids.empty())
            return;
        const Rectangle title{column.x, column.y, column.width, RESTRICTION_TITLE_HEIGHT};
        const Rectangle names{column.x, title.bottom(), column.width, column.height - title.height};
        addText(*this, Formats::FORMAT_ID_CARTER_WHITE_15_BORDER, title, textOf(titleKey) + ":");
        addText(*this, Formats::FORMAT_ID_2, names, namesOf(ids))->setColor(color);
        // Moves on to the next column. An empty list returns before this, so the other one starts
        // at the left edge.
        column.x += column.width;
    };
    addColumn(required, "required_heroes_label", REQUIRED_COLOR);
    addColumn(excluded, "excluded_heroes_label", EXCLUDED_COLOR);
}

void KTChapterInfoView::addPlayButton() {
    _playButton = add<KTButton>(KTButton::YELLOW_BUTTON_TYPE);
    _playButton->setText(textOf("play_game"));
    _playButton->setCustomWidth(PLAY_BUTTON.width);
    _playButton->setPosition(PLAY_BUTTON.x, PLAY_BUTTON.y + _detailsDrop);
    _playButton->setGlowAnimation(true);
    _playButton->setOnTriggered([this] {
        soundManager().playSound(KTSound::BUTTON_SOUND);
        dispatchEventWith(KTCampaignEvent::PLAY, true, KTCampaignEvent::Play{_actTemplate, _chapter.chapterTemplate});
    });
}

void KTChapterInfoView::addVictories() {
    addText(*this, Formats::FORMAT_ID_CARTER_WHITE_15_BORDER, lowered(VICTORIES_TITLE_BOX, _detailsDrop),
            textOf("victories_label") + ":");
    addText(*this, Formats::FORMAT_ID_9, lowered(VICTORIES_BOX, _detailsDrop), toText(_chapter.numComplete()));
}

void KTChapterInfoView::loadExtraAssets() {
    // The faces are queued under the same path pattern that showRivals later uses to look them up,
    // so the two have to change together.
    for (const ZNGERivalTemplate& rival : chapter().rivals)
        _pictures->enqueue(ZNGEAssetsData::getAssetFirstExistingAbsolutePath(ZNGEAssetsData::ASSETS_HERO_FACE_PATH,
                                                                             rival.heroTemplateId));

    std::vector<Prize> prizes;
    for (const ZNGERewardTemplate& reward : chapter().rewards)
        for (const ZNGERewardItemTemplate& item : reward.items)
            prizes.push_back(Prize::of(item));

    // The rows are filled here and not in construct because their textures exist only once loading
    // is done. Neither row is cleared first, so a second call on the same panel would add its
    // tiles again.
    _pictures->load(prizes, guard([this] {
                        showRivals();
                        showRewards();
                        for (const auto& row : {_rivalsRow, _rewardsRow})
                            tween(this, row, FADE_IN_SECONDS).alpha(1).from(0);
                    }));
}

void KTChapterInfoView::showRivals() {
    for (const Ref<ZNGEHeroVO>& rival : heroFactory().createFromRivalTemplates(chapter().rivals)) {
        const auto tile = _rivalsRow->add<KTHeroListItemBig>();
        tile->setData(rival);
        tile->setImageTexture(
            textureOf(_pictures.get(), ZNGEAssetsData::getAssetNameFromTemplate(ZNGEAssetsData::ASSETS_HERO_FACE_PATH,
                                                                                rival->templateID())));
    }
}

void KTChapterInfoView::showRewards() {
    // Shrinks the rewards until they fit side by side, but never enlarges them. In a row 620 wide,
    // four rewards need 720 and are scaled to about 0.86. The lower bound of 1 avoids dividing by
    // zero when there are no rewards.
    const double scale =
        std::min(1.0, REWARDS_ROW.width / (KTRewardItemComponent::WIDTH * std::max(1, chapter().numRewards())));
    for (const ZNGERewardTemplate& reward : chapter().rewards)
        _rewardsRow
            ->add<KTRewardItemComponent>(reward, reward.times <= _chapter.numComplete(), _assetManager, _pictures)
            ->setScale(scale);
}

// Empty until the pictures have loaded, since the tiles are added only then.
std::vector<Rectangle> KTChapterInfoView::rivals() const {
    std::vector<Rectangle> pictures;
    for (const Ref<DisplayObject>& rival : _rivalsRow->children())
        pictures.push_back(rival->stageBounds());
    return pictures;
}

} // namespace velkaro
