/*
 * Splits a bar 665 units wide among the gem types of a damage table and moves the segments when a
 * new table comes. An update rounds the damages, sorts them ascending, turns them into widths and
 * hands entry i to component i, so the sort must come before the other steps. The first table
 * creates the components and places them without animation; later ones pass through the same path
 * animated. Segments, pictures and numbers lie in three layers that share one scale and position.
 */
#include "game/screens/match/pitch/KTGemsInfoPanel.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "game/globals/KTQuality.h"
#include "game/screens/match/pitch/KTGemInfoPanelComponent.h"
#include "platform/display/Filters.h"
#include "platform/runtime/FrameClock.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double MIN_SIZE = 70;
/// By so much each segment overlaps its left neighbour.
constexpr int MID_MARGIN = 16;
constexpr double TOTAL_SIZE = 665;
constexpr int FIRST_X = -19;
/// Below the possession tab.
constexpr double SEGMENTS_Y = 30;
constexpr double SEGMENT_HEIGHT = 40;
constexpr double SLIDE_BLUR = 3;

} // namespace

KTGemsInfoPanel::KTGemsInfoPanel(Ref<ZNGECustomAssetManager> assetManager)
    : _assetManager(std::move(assetManager)), _segments(add<Sprite>()), _icons(add<Sprite>()), _numbers(add<Sprite>()) {
    setTouchable(false);
    _segments->setY(SEGMENTS_Y);
    _icons->setY(SEGMENTS_Y);
    _numbers->setY(SEGMENTS_Y);
}

void KTGemsInfoPanel::fitInto(double width) {
    // The last segment reaches 16 units past the 665, hence 681: a width of 340.5 gives scale 0.5,
    // and a shift of 9.5 brings x -19 to 0.
    const double scale = width / (TOTAL_SIZE + MID_MARGIN);
    for (Sprite* layer : {_segments.get(), _icons.get(), _numbers.get()}) {
        layer->setScale(scale);
        // Half of the height lost by scaling is added to y, which keeps the segments' middle line
        // in place.
        layer->setPosition(-FIRST_X * scale, SEGMENTS_Y + (1 - scale) * SEGMENT_HEIGHT / 2);
    }
}

void KTGemsInfoPanel::update(const GemsDamageTable& gemDamages) {
    // An empty table leaves the last state on show; the width calculation needs a front entry.
    if (gemDamages.empty())
        return;
    _gemDamages.clear();
    for (const auto& [type, value] : gemDamages)
        _gemDamages.push_back({type, toInt(roundHalfUp(value))});
    std::ranges::stable_sort(_gemDamages, {}, &GemDamage::damage);
    recalculateComponentsSizes();

    const bool isFirst = _components.empty();
    if (isFirst)
        for (const GemDamage& entry : _gemDamages) {
            _components.push_back(_segments->add<KTGemInfoPanelComponent>(_assetManager, entry.type));
            _icons->addChild(_components.back()->icons());
            _numbers->addChild(_components.back()->numbers());
        }
    updateValues(!isFirst);
    if (!isFirst && KTQuality::isHigh())
        blurSlidingNumbers();
}

void KTGemsInfoPanel::blurSlidingNumbers() {
    _numbers->setFilter(make<BlurFilter>(SLIDE_BLUR, 0));
    frameClock().delayCall(this, KTGemInfoPanelComponent::SLIDE_DURATION, [this] { _numbers->setFilter(nullptr); });
}

void KTGemsInfoPanel::recalculateComponentsSizes() {
    const double count = countOf(_gemDamages);
    const double smallest = _gemDamages.front().damage;
    double total = 0;
    for (const GemDamage& entry : _gemDamages)
        total += entry.damage;
    const double scale = TOTAL_SIZE / total;
    const double surplus = total - smallest * count;

    for (GemDamage& entry : _gemDamages) {
        // Equal damages, zeros included, share the bar evenly, so a surplus of zero is never a
        // divisor. If the smallest share falls under 70, every entry gets 70 and the rest is split
        // by the excess over the smallest: 10, 20 and 70 would start at 66.5, so they become 70,
        // 135 and 460, again 665 together. This works for up to nine entries, as 9 * 70 is 630.
        if (total == 0 || surplus == 0)
            entry.size = TOTAL_SIZE / count;
        else if (smallest * scale < MIN_SIZE)
            entry.size = MIN_SIZE + (TOTAL_SIZE - MIN_SIZE * count) / surplus * (entry.damage - smallest);
        else
            entry.size = scale * entry.damage;
    }
}

void KTGemsInfoPanel::updateValues(bool animated) {
    int x = FIRST_X;
    for (std::size_t i = 0; i < std::min(_components.size(), _gemDamages.size()); ++i) {
        const Ref<KTGemInfoPanelComponent>& component = _components[i];
        const GemDamage& entry = _gemDamages[i];
        component->updateType(entry.type, animated);
        component->updateSize(toInt(entry.size + MID_MARGIN), animated);
        component->updateValue(entry.damage, animated);
        component->updatePosition(x, animated);
        // The step uses the component's own size, so updateSize has to run first.
        x += component->size() - MID_MARGIN;
        _segments->addChild(component);
    }
}

void KTGemsInfoPanel::showAnim(const std::string& type) {
    const auto component = firstWith(_components, &KTGemInfoPanelComponent::type, type);
    if (!component)
        return;
    _segments->addChild(component);
    component->animate();
}

} // namespace velkaro
