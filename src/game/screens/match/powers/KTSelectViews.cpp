/*
 * Collects the heroes or gems chosen for a power and shows their number on a panel over a dimmed
 * area. The base constructor only stores its arguments; each derived constructor then calls
 * `build`, which has to come before any `showCount`, since it creates the panel.
 */
#include "game/screens/match/powers/KTSelectViews.h"

#include "framework/znengine/ZNGem.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/utils/DisplayUtilHelper.h"
#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "game/screens/match/powers/KTSelectPopup.h"
#include "library/localization/Locale.h"
#include "platform/display/Quad.h"

namespace velkaro {

namespace {

constexpr double DIM_ALPHA = 0.7;

} // namespace

KTSelectView::KTSelectView(Ref<ZNGECustomAssetManager> assetManager, Value params, int total)
    : _assetManager(std::move(assetManager)), _params(std::move(params)), _total(total) {}

void KTSelectView::build(const Rectangle& area, const std::string& title, const std::string& description) {
    const double width = StageLayoutUtils::stageWidth();
    // The width comes from the stage, not from `area`, so the gem view can pass a height alone.
    displayUtil(add<Quad>(width, area.height, Colors::BLACK)).px(area.x).py(area.y).alpha(DIM_ALPHA);
    _panel = add<KTSelectPopup>(_assetManager, title, description, _total);
    displayUtil(_panel, Rectangle{0, area.y, width, area.height}).center();
}

std::string KTSelectView::prompt(const char* singularKey, const char* pluralKey) const {
    return Locale::getInstance().getText(_total == 1 ? singularKey : pluralKey, _total);
}

void KTSelectView::showCount(int count) {
    _panel->setNum(count);
}

KTSelectHeroView::KTSelectHeroView(Ref<ZNGECustomAssetManager> assetManager, Value params, int total,
                                   const Rectangle& area)
    : KTSelectView(std::move(assetManager), std::move(params), total) {
    build(area, prompt("select_hero_info", "select_heroes_info"), "");
}

void KTSelectHeroView::addHeroe(const Ref<ZNGEHeroVO>& hero) {
    _selectedHeroes.push_back(hero);
    showCount(countOf(_selectedHeroes));
    // Testing for equality sends the event once, with the last hero; later ones are still added.
    // It goes out after the list and panel are up to date, so a listener finds the full choice.
    if (countOf(_selectedHeroes) == total())
        dispatchEventWith(Event::COMPLETE);
}

KTSelectGemView::KTSelectGemView(Ref<ZNGECustomAssetManager> assetManager, Value params, int total, double height)
    : KTSelectView(std::move(assetManager), std::move(params), total) {
    // The title says it all: the same words again under it would only repeat it.
    build({.height = height}, prompt("select_gem_info", "select_gems_info"), "");
}

void KTSelectGemView::addGem(const Ref<ZNGem>& gem) {
    // Gems are matched by board position, not by object. With a total of 2 and A and B chosen, C
    // is refused and unmarked; tapping A drops it, and C can then be chosen.
    const bool wasChosen =
        std::erase_if(_gems, [&](const Ref<ZNGem>& chosen) { return chosen->pos() == gem->pos(); }) > 0;
    if (!wasChosen && countOf(_gems) < total())
        _gems.push_back(gem);
    else if (!wasChosen)
        gem->setSelected(false);
    showCount(countOf(_gems));
}

} // namespace velkaro
