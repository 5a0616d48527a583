/*
 * Draws the home screen of a PVP event: the rival's heroes above, the terms of the match in the
 * middle and the event's box with the play button below. Most parts are placed from boxTop, so
 * they move together with the height of the stage. The fixed parts are built once, while
 * refreshRivals and refreshButton fill in what a new rival changes and can be called again. Event
 * and rival must be set before the asset paths are asked for. Taps leave the view only as
 * dispatched events.
 */
#include "game/screens/events/KTPVPEventView.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "game/globals/KTConstants.h"
#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"
#include "game/screens/common/views/KTHeroListItemBig.h"
#include "game/screens/events/EventPieces.h"
#include "game/text/KTTextFormatConstants.h"
#include "platform/core/Text.h"
#include "platform/ui/Button.h"

#include <cmath>
#include <fmt/core.h>

namespace velkaro {

namespace {

using Assets = ZNGEAssetsData;
using Formats = KTTextFormatConstants;

constexpr double VEIL_ALPHA = 0.3;
constexpr double ROW_TOP_SHARE = 0.22;
constexpr double ROW_PADDING = 8;
constexpr double SHORT_STAGE_SCALE = 0.7;
// Negative, so that neighbouring heroes overlap by 10.
constexpr double HERO_GAP = -10;

constexpr double BOX_TOP_SHARE = 0.615;
// Its y stays 0, since the real top comes from boxTop.
constexpr Rectangle BOX{20, 0, 600, 230};
constexpr double CARD_GAP = 8;
constexpr double FRAME_INSET = 8;
constexpr double CUT_HIDDEN = 4;
constexpr double PLAY_WIDTH = 350;
constexpr double PLAY_OVERLAP = 42;

// From the top of the box.
constexpr Rectangle NAME_LINE{20, -168, 600, 44};
// Like the lines around it, negative in y because it lies above the box.
constexpr Point REFRESH_BUTTON{170, -122};
constexpr double SEPARATOR_Y = -50;
constexpr Rectangle POINTS_LINE{24, -36, 385, 34};
constexpr Rectangle TIME_LINE{415, -36, 201, 34};

// Inside their parents.
constexpr Rectangle REFRESH_LABEL{70, 4, 210, 56};
constexpr Rectangle PRICE_LABEL{70, 4, 160, 56};
constexpr Rectangle EVENT_NAME{20, 6, 560, 56};
constexpr Rectangle BOOST_AREA{20, 72, 560, 110};

// Works on its own copy, so the constants stay relative to the box. With a box top of 590,
// NAME_LINE at -168 lands at y = 422.
Rectangle below(double top, Rectangle area) {
    area.y += top;
    return area;
}

} // namespace

// Empty means that the refresh is free, which also holds when there is no progress yet. With
// rule.free at 3, counts of 0 to 2 are free and a count of 3 costs rule.cost.
std::optional<int> refreshPrice(const ZNGEEventTemplate& event) {
    const auto progress = currentSavegame().getEventProgressByRankingId(event.ranking);
    const auto& rule = templatesModel().getConfigurationTemplate()->refreshRival;
    return progress && progress->refreshRival >= rule.free ? std::optional(rule.cost) : std::nullopt;
}

ZNGEScreenView::Paths KTPVPEventView::getGeneralAssetsPaths() const {
    Paths paths{"events", "campaign/fondopersonajesprincipales.jpg", "common/fondo_1.jpg"};
    // Only the faces of the rival known at this moment; refreshRivals loads those of later ones.
    for (const auto& hero : rival.rivals)
        paths.push_back(Assets::parsePathFromTemplate(Assets::ASSETS_HERO_FACE_PATH, hero->templateID()));
    for (const ZNGEPoweredHeroTemplate& powered : event->poweredHeroes)
        paths.push_back(Assets::parsePathFromTemplate(Assets::ASSETS_HERO_CARD_PATH, powered.hero));
    return paths;
}

double KTPVPEventView::boxTop() {
    // A whole number keeps everything placed from it off fractions: a height of 960 gives 590.4,
    // rounded down to 590.
    return std::floor(BOX_TOP_SHARE * stageHeight());
}

void KTPVPEventView::initializeUIComponents(Callback<> onComplete) {
    addBackground("fondo_1");
    // Added after the background and before everything else, so that it darkens the background
    // alone.
    add<Quad>(stageWidth(), stageHeight(), Colors::BLACK)->setAlpha(VEIL_ALPHA);
    addEventTabs(*this, {.onRewards = REWARDS_EVENT, .onRanking = RANKING_EVENT});
    addRivalPanel();
    addTerms();
    addInformation();
    // Both refreshes come last: this one writes to texts and a row that addRivalPanel and addTerms
    // create.
    refreshRivals();
    refreshButton();
    onComplete();
}

void KTPVPEventView::addRivalPanel() {
    const double scale = isI4() ? SHORT_STAGE_SCALE : 1;
    const double height = KTHeroListItemBig::HEIGHT * scale + 2 * ROW_PADDING;
    // The panel starts at 22% of the stage, or higher if it would run into the name line. On a
    // stage 960 high that is 211; with a panel height of 230 the name line at 422 allows only 192,
    // so 192 wins.
    const double top = std::min(std::floor(ROW_TOP_SHARE * stageHeight()), boxTop() + NAME_LINE.y - height);
    // The rivals' stage reaches up to the tabs, its light centred on the rivals.
    const Rectangle stage{0, EventTabs::BOTTOM, KTConstants::STAGE_WIDTH, top + height - EventTabs::BOTTOM};
    const Ref<Texture> backdrop = findTexture("fondopersonajesprincipales");
    addBackdropPart(*this, backdrop, stage, shareCentredOn(backdrop, stage, top + height / 2));
    const auto trim = addImage(*this, findTexture("rivals_trim"));
    // Centred on the lower edge of the rivals' stage, half above it and half below.
    trim->setY(stage.bottom() - trim->height() / 2);
    _heroRow = add<Sprite>();
    // The row's origin is the middle of the stage. showRivalHeroes places the heroes around x = 0,
    // so they stay centred at either scale.
    _heroRow->setPosition(stageWidth() / 2.0, top + ROW_PADDING);
    _heroRow->setScale(scale);
    _rivalName = addText(*this, Formats::FORMAT_ID_3, below(boxTop(), NAME_LINE));
}

void KTPVPEventView::addTerms() {
    addImage(*this, findTexture("barraseparadorapvp"), {0, boxTop() + SEPARATOR_Y});
    // Stays blank until showRivalHeroes writes the points, once the faces are loaded.
    _points = addText(*this, Formats::FORMAT_ID_24, below(boxTop(), POINTS_LINE), "", HAlign::Left);
    const auto time =
        addText(*this, Formats::FORMAT_ID_24_1, below(boxTop(), TIME_LINE), countdownText(*event), HAlign::Right);
    // The label is held as a bare pointer and must remain a child of the view while the ticks are
    // listened to.
    timingService().addEventListener(ZNGETimingService::TICK_EVENT, this,
                                     [this, time = time.get()] { time->setText(countdownText(*event)); });
}

void KTPVPEventView::addInformation() {
    const auto box = add<Sprite>();
    box->setPosition(BOX.x, boxTop());
    box->addChild(makeImage("cajapvpinfo"));
    addText(*box, Formats::FORMAT_ID_9, EVENT_NAME, event->name);
    if (event->poweredHeroes.empty())
        addText(*box, Formats::FORMAT_ID_8_1, BOOST_AREA, textOf("nopowereds"));
    else
        addPoweredHeroes(*box);

    const auto play = box->add<KTButton>(KTButton::YELLOW_BUTTON_TYPE);
    play->setText(textOf("play_game"));
    play->setCustomWidth(PLAY_WIDTH);
    play->setGlowAnimation(true);
    play->setOnTriggered([this] { dispatchEventWith(PLAY_GAME_EVENT); });
    // The button starts at x = 125 and y = 188 inside the box, and whatever is taller than 42
    // hangs out below it. The x relies on the custom width set above.
    play->setPosition((BOX.width - PLAY_WIDTH) / 2, BOX.height - PLAY_OVERLAP);
}

void KTPVPEventView::addPoweredHeroes(Sprite& box) {
    // The left half holds the caption and the right half the cards: 280 each, the cards starting
    // at x = 300.
    const double half = BOOST_AREA.width / 2;
    addText(box, Formats::FORMAT_ID_8_1, {BOOST_AREA.x, BOOST_AREA.y, half, BOOST_AREA.height},
            textOf("powereds") + ":");
    const auto cards = box.add<LayoutGroup>();
    cards->setPosition(BOOST_AREA.x + half, BOOST_AREA.y);
    cards->setSize(half, BOOST_AREA.height);
    cards->setHorizontalLayout({.gap = CARD_GAP, .hAlign = HAlign::Center, .vAlign = VAlign::Center});
    for (const ZNGEPoweredHeroTemplate& powered : event->poweredHeroes)
        cards->addChild(makePoweredHero(powered.hero));
}

// The card picture ends in a straight cut below the shoulders, which the frame hides.
Ref<Sprite> KTPVPEventView::makePoweredHero(const std::string& heroTemplateId) {
    auto holder = make<Sprite>();
    const auto frame = addImage(*holder, findTexture("marcopotenciado"));
    // The frame less 8 on each side: a frame of 100 by 110 leaves a window of 84 by 94.
    const Rectangle window{FRAME_INSET, FRAME_INSET, frame->width() - 2 * FRAME_INSET,
                           frame->height() - 2 * FRAME_INSET};
    const auto face = holder->add<Sprite>();
    // The clip belongs to the card's own holder, so it cuts the card at the window and leaves the
    // frame whole.
    face->setClipRect(window);
    const auto card =
        addImage(*face, findTexture(Assets::getAssetNameFromTemplate(Assets::ASSETS_HERO_CARD_PATH, heroTemplateId)));
    // A card without height would make the scale below a division by zero.
    if (card->height() > 0) {
        // The card is made 4 taller than the window, and those 4 drop below its lower edge. For a
        // window of 94, a card 392 high gets 98 / 392 = 0.25.
        card->setScale((window.height + CUT_HIDDEN) / card->height());
        // Uses the card's size after scaling, so it must follow setScale. The top edge then meets
        // the top of the window: 102 + 4 - 98 = 8.
        card->setPosition(window.x + (window.width - card->width()) / 2, window.bottom() + CUT_HIDDEN - card->height());
    }
    return holder;
}

// The name changes at once, while heroes and points wait for the faces, so the previous rival's
// row stays up during loading.
void KTPVPEventView::refreshRivals() {
    _rivalName->setText(textOf("event_opponent") + ": " + rival.rivalUser);
    // Faces that are already loaded are not queued a second time.
    for (const auto& hero : rival.rivals)
        if (!assetManager()->getTexture(
                Assets::getAssetNameFromTemplate(Assets::ASSETS_HERO_FACE_PATH, hero->templateID())))
            assetManager()->enqueue(
                Assets::getAssetFirstExistingAbsolutePath(Assets::ASSETS_HERO_FACE_PATH, hero->templateID()));
    // The callback reports progress, and only a ratio of 1 builds the row. Nothing else builds it,
    // so this is the way even when no face had to be queued.
    assetManager()->loadQueue(guard([this](double ratio) {
        if (ratio >= 1)
            showRivalHeroes();
    }));
}

void KTPVPEventView::showRivalHeroes() {
    _points->setText(fmt::format("{} {} + {} {}", textOf("event_points_victory"), toText(rival.pointsToWin),
                                 KTConstants::eventPointsGoal(), textOf("event_points_goals")));
    // Removes the previous rival's heroes; without this a refresh would add the new ones on top.
    _heroRow->disposeChildren();
    constexpr double pitch = KTHeroListItemBig::WIDTH + HERO_GAP;
    // Half the row's width to the left of the centre, where the last hero adds no gap. With heroes
    // 110 wide the pitch is 100, so three take 310 and start at -155, -55 and 45; the last ends at
    // 155.
    double x = -(pitch * countOf(rival.rivals) - HERO_GAP) / 2;
    for (const auto& hero : rival.rivals) {
        const auto item = _heroRow->add<KTHeroListItemBig>();
        item->setData(hero);
        item->setImageTexture(assetManager()->getTexture(
            Assets::getAssetNameFromTemplate(Assets::ASSETS_HERO_FACE_PATH, hero->templateID())));
        // Places this hero at x and moves x on by one pitch for the next. The row's scale applies
        // later, so these are unscaled widths.
        item->setX(std::exchange(x, x + pitch));
    }
}

// The button is built anew each time, because its pictures and its label both depend on whether
// the refresh costs anything: a price is shown as a number, a free refresh as a text.
void KTPVPEventView::refreshButton() {
    const auto price = refreshPrice(*event);
    const std::string skin = price ? "refresh" : "refresh_free";
    // Without this the old button would remain under the new one. On the first call there is none
    // yet.
    disposeAndClear(_refreshButton);
    _refreshButton = add<Button>(findTexture(skin + "_on"), findTexture(skin + "_off"));
    _refreshButton->setPosition(REFRESH_BUTTON.x, boxTop() + REFRESH_BUTTON.y);
    if (price)
        addText(*_refreshButton, Formats::FORMAT_ID_3, PRICE_LABEL, toText(*price), HAlign::Right);
    else
        addText(*_refreshButton, Formats::FORMAT_ID_8_1, REFRESH_LABEL, text::upperCased(textOf("new_rival")));
    _refreshButton->addEventListener(Event::TRIGGERED, this, [this] { dispatchEventWith(REFRESH_EVENT); });
}

} // namespace velkaro
