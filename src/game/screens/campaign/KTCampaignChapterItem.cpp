/*
 * Draws one chapter of the campaign map as a numbered ball, with a check mark or an arc of stars,
 * and the track that joins the balls. The ball's picture depends on selection and progress and is
 * chosen again on each change of selection, while the number, marks and tap gesture are set once
 * on construction.
 */
#include "game/screens/campaign/KTCampaignChapterItem.h"

#include "game/gui/Pieces.h"
#include "game/screens/campaign/KTCampaignEvent.h"
#include "platform/gestures/Gestures.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr Rectangle NUMBER_BOX{-30, -33, 60, 64};
constexpr Color LOCKED_NUMBER_COLOR = 0xB4B8D0;
constexpr Point LOCK_CENTER{27, 26};
constexpr Point CHECK_CENTER{30, -30};

constexpr int MAX_STARS = 5;
constexpr double STAR_SPACING = 22;
constexpr double STARS_Y = -50;
/// How far the stars drop with the square of their distance from the middle, so that they follow the ball.
constexpr double STARS_CURVE = 0.009;

} // namespace

void KTCampaignChapterItem::construct() {
    Sprite::construct();
    _ball = add<Image>();
    // Needs the ball to exist, and runs before the number is added, which is then drawn on top.
    update();
    // Positions count from 0, so the chapter at position 0 shows 1.
    const auto number = addText(*this, KTTextFormatConstants::FORMAT_ID_29, NUMBER_BOX, toText(_chapter.pos + 1));

    if (_chapter.isUnlocked()) {
        make<TapGesture>(this, [this] { dispatchEventWith(KTCampaignEvent::CHAPTER_SELECTED, true, _chapter); });
    } else {
        number->setColor(LOCKED_NUMBER_COLOR);
        addMark("candado", LOCK_CENTER);
    }

    // A chapter without rewards never counts as complete, and it gets no stars either.
    if (_chapter.isAllComplete())
        addMark("check", CHECK_CENTER);
    else
        addStars();
}

void KTCampaignChapterItem::addMark(const char* texture, Point center) {
    addCenteredImage(*this, textureOf(_assetManager.get(), texture), center);
}

void KTCampaignChapterItem::addStars() {
    const int count = std::min(_chapter.numTotalRewards(), MAX_STARS);
    for (int star = 0; star < count; ++star) {
        const char* look = star < _chapter.numRewardEarned() ? "estrella1" : "estrella2";
        // Centres the stars on the ball. Three stars stand at x -22, 0 and 22; the outer ones drop
        // by 0.009 * 484, about 4.4, to y -45.6, while the middle one stays at -50.
        const double x = (star - (count - 1) / 2.0) * STAR_SPACING;
        addMark(_chapter.isUnlocked() ? look : "estrella3", {x, STARS_Y + STARS_CURVE * x * x});
    }
}

void KTCampaignChapterItem::select() {
    _isSelected = true;
    update();
}

void KTCampaignChapterItem::unselected() {
    _isSelected = false;
    update();
}

void KTCampaignChapterItem::update() {
    showTexture(*_ball, textureOf(_assetManager.get(), getBgImageTextureName()));
    // The new texture may differ in size, so the pivot is set again to keep the ball centred.
    _ball->alignPivot();
}

// The order decides: selection hides completion, and completion hides the plain unlocked look.
const char* KTCampaignChapterItem::getBgImageTextureName() const {
    if (_isSelected)
        return "boton3";
    if (_chapter.isAllComplete())
        return "boton4";
    return _chapter.isUnlocked() ? "boton1" : "boton2";
}

KTActProgressBar::KTActProgressBar(const AssetManager& assetManager, const KTActScreenModel& act, double sep) {
    const auto addSegment = [&](const char* texture, int index) {
        const Ref<Image> segment = addImage(*this, textureOf(&assetManager, texture));
        segment->setPosition(index * (sep + segment->width()), -segment->height() / 2);
    };
    // The track has one segment fewer than there are chapters. Four chapters with two completed
    // give three segments, the first two of them filled; an act with one chapter gets none.
    for (int index = 0; index + 1 < act.numChapters(); ++index) {
        addSegment("avance1", index);
        if (index < act.numChaptersCompleted())
            addSegment("avance2", index);
    }
}

} // namespace velkaro
