/*
 * Builds the scrolling strip of an act from left to right and keeps track of the one selected
 * ball. A running x passes through the optional back button, one slot for each chapter and the
 * optional next button, and its final value sets how far the strip scrolls. A selection arrives
 * either as an event from within the strip or through setSelectedItem, and both go through select,
 * which tells whether anything changed.
 */
#include "game/screens/campaign/KTChapterMenuComponent.h"

#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "game/gui/Pieces.h"
#include "game/screens/campaign/KTCampaignChapterItem.h"
#include "game/screens/campaign/KTCampaignEvent.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double BAND_HEIGHT = 140;
/// From the balls' centres to the band's lower edge.
constexpr double BALLS_RISE = 54;
constexpr double BALL_SPACING = 130;
constexpr double END_MARGIN = 24;
constexpr double SEGMENT_SEPARATION = 78;

constexpr double ELASTICITY = 0.4;
constexpr double ELASTIC_SNAP_SECONDS = 0.45;
constexpr double SELECTION_SCROLL_SECONDS = 0.5;

} // namespace

void KTChapterMenuComponent::construct() {
    ScrollContainer::construct();
    const Size size{StageLayoutUtils::stageWidth(), StageLayoutUtils::stageHeight() - _marginBottom};
    setSize(size.width, size.height);
    setHorizontalScrollPolicy(ScrollPolicy::On);
    setVerticalScrollPolicy(ScrollPolicy::Off);
    setElasticity(ELASTICITY, ELASTIC_SNAP_SECONDS);

    // The row's origin lies on the balls' centre line, so its children are placed vertically
    // around 0.
    const auto row = content().add<Sprite>();
    row->setY(size.height - BALLS_RISE);
    double x = END_MARGIN;
    if (_hasPrevious)
        x = addActButton(*row, "back_btn", KTCampaignEvent::PREVIOUS_ACT, x);

    // Each chapter has a slot of 130 with its ball in the middle. Without a back button the first
    // ball is at 24 + 65 = 89 and the one with pos 2 at 349.
    const double firstBallX = x + BALL_SPACING / 2;
    // Added before the balls, so that it is drawn beneath them.
    row->add<KTActProgressBar>(*_assetManager, _act, SEGMENT_SEPARATION)->setX(firstBallX + SEGMENT_SEPARATION / 2);
    for (const KTChapterScreenModel& chapter : _act.chapters) {
        // The balls are stored in the order of the act's chapters but looked up by pos, so that
        // order has to match the positions.
        _balls.push_back(row->add<KTCampaignChapterItem>(chapter, _assetManager));
        _balls.back()->setX(firstBallX + chapter.pos * BALL_SPACING);
    }
    x += _act.numChapters() * BALL_SPACING;
    if (_hasNext)
        x = addActButton(*row, "next_btn", KTCampaignEvent::NEXT_ACT, x);

    addBand({0, size.height - BAND_HEIGHT, x + END_MARGIN, BAND_HEIGHT});

    addEventListener(KTCampaignEvent::CHAPTER_SELECTED, this,
                     [this](Event& event) { select(event.data().as<KTChapterScreenModel>().pos); });
}

void KTChapterMenuComponent::addBand(const Rectangle& place) {
    // Unseen, this one gives the content its extent, while the picture reaches on under an elastic pull.
    const auto extent = content().add<Quad>(place.width, place.height);
    extent->setY(place.y);
    extent->setVisible(false);

    // One full width of the strip on either side, so a pull past an end still shows the band.
    const double overhang = actualWidth();
    const auto band = addImage(content(), textureOf(_assetManager.get(), "fondocapitulos"), {-overhang, place.y});
    band->setWidth(place.width + 2 * overhang);
    // The row was added earlier, so the band has to be moved beneath it.
    content().setChildIndex(band, 0);
    // Left out of the layout, as its overhang would otherwise lengthen the scroll range.
    content().setIncludeInLayout(band, false);
}

double KTChapterMenuComponent::addActButton(Sprite& row, const char* texture, const char* eventType, double x) {
    const auto button = row.add<Button>(textureOf(_assetManager.get(), texture));
    button->setName(texture);
    button->setPosition(x, -button->height() / 2);
    button->addEventListener(Event::TRIGGERED, this, [this, eventType] { dispatchEventWith(eventType, true); });
    return button->bounds().right();
}

void KTChapterMenuComponent::scrollToChapterIndex(int index, double animationDuration) {
    if (_balls.empty())
        return;
    // Puts the ball in the middle: in a strip 640 wide, a ball at 349 asks for position 29.
    const double center = _balls[std::min(index, countOf(_balls) - 1)]->x();
    scrollToPosition({center - actualWidth() / 2, 0}, animationDuration);
}

void KTChapterMenuComponent::setSelectedItem(const KTChapterScreenModel& chapter) {
    // A ball that the event listener has already selected does not set off a scroll here.
    if (select(chapter.pos))
        scrollToChapterIndex(chapter.pos, SELECTION_SCROLL_SECONDS);
}

std::optional<Rectangle> KTChapterMenuComponent::selectedBounds() const {
    if (!_selected || !_selected->stage())
        return std::nullopt;
    return _selected->stageBounds();
}

bool KTChapterMenuComponent::select(int index) {
    // An index outside the list throws instead of reading past the end.
    const Ref<KTCampaignChapterItem> ball = _balls.at(index);
    if (ball == _selected)
        return false;
    if (_selected)
        _selected->unselected();
    _selected = ball;
    ball->select();
    return true;
}

} // namespace velkaro
