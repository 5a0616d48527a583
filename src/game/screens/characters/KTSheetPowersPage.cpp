/*
 * Lists the hero's powers as rows in a vertical scroller, or shows a label when there are none.
 * show() builds the rows; choosing a level in one of them sends an event that the page uses to
 * clear the others. upgradePowerAnimation() runs the raised power's row, waits for it by the
 * clock, then refreshes the rows and calls back.
 */
#include "game/screens/characters/KTSheetPowersPage.h"

#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/gui/Pieces.h"
#include "game/screens/characters/KTCharacterSheetAbilityIcon.h"
#include "platform/assets/AssetManager.h"
#include "platform/runtime/FrameClock.h"
#include "platform/ui/ScrollContainer.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double LABEL_MARGIN = 50;
constexpr double LABEL_LIFT = 50;
constexpr double LABEL_HEIGHT = 120;
constexpr double POP_DELAY = 0.4;

void playRiseSound() {
    soundManager().playSound("fx_MejoraPoder");
}

} // namespace

KTSheetPowersPage::KTSheetPowersPage(Ref<AssetManager> assets, Size size) : _assets(std::move(assets)) {
    setSize(size.width, size.height);
    _list = add<ScrollContainer>();
    _list->setSize(size.width, size.height);
    _list->setHorizontalScrollPolicy(ScrollPolicy::Off);
    _list->content().setVerticalLayout();
    _noPowersLabel = addText(
        *this, KTTextFormatConstants::FORMAT_ID_3,
        {LABEL_MARGIN, (size.height - LABEL_HEIGHT) / 2 - LABEL_LIFT, size.width - 2 * LABEL_MARGIN, LABEL_HEIGHT},
        textOf("no_powers_available"));
    _noPowersLabel->setVisible(false);
    addEventListener(KTCharacterSheetAbilityItem::SELECT_ABILITY_LEVEL_EVENT, this,
                     &KTSheetPowersPage::onLevelSelected);
}

void KTSheetPowersPage::show(const Ref<ZNGEHeroVO>& hero) {
    _list->content().disposeChildren();
    _rows.clear();
    for (const Ref<ZNGEPowerVO>& power : hero->powers())
        _rows.push_back(_list->content().add<KTCharacterSheetAbilityItem>(_assets, hero, power));
    _noPowersLabel->setVisible(_rows.empty());
    // Rows that leave room share it out, above, between and below them, as the properties page does its blocks.
    const double rows = static_cast<double>(_rows.size());
    // On a page 700 high, three rows of 150 leave 250, shared as four gaps of 62.5. Rows too tall
    // for the page get a gap of 0 and scroll. With no rows the divisor is still 1.
    const double gap = std::max(0.0, (height() - rows * KTCharacterSheetAbilityItem::ROW_SIZE.height) / (rows + 1));
    _list->content().setVerticalLayout({.gap = gap, .padding = {.top = gap, .bottom = gap}});
}

void KTSheetPowersPage::onLevelSelected(Event& event) {
    soundManager().playSound("fx_button_candado_poder");
    // The row that sent the event keeps its selection, which leaves one selected row at most.
    for (const auto& row : _rows)
        if (row.get() != event.target())
            row->unselectAllIcons();
}

void KTSheetPowersPage::upgradePowerAnimation(const Ref<ZNGEHeroVO>& hero, const ZNGEPowerVO& power,
                                              Callback<> callback) {
    const auto raised =
        std::ranges::find(_rows, power.templateID(), [](const auto& row) { return row->data()->templateID(); });
    // A power without a row has nothing to animate, but the caller still gets its callback, at
    // once.
    if (raised == _rows.end())
        return callback();

    // Above level 1 the bar's sound comes first and the rise follows after 0.4 seconds. At level 1
    // the rise sounds straight away.
    if (power.level() > 1) {
        soundManager().playSound("fx_Bar_mejoraPoder");
        frameClock().delayCall(this, POP_DELAY, &playRiseSound);
    } else {
        playRiseSound();
    }
    // The page waits in the row's stead, which a refresh may replace before its animation has ended.
    (*raised)->upgradePowerAnimation(hero, POP_DELAY);
    // The lambda holds the hero for the length of the wait but leaves out the power, which is a
    // plain reference and may be gone by then. It reads the rows when it runs, so it also reaches
    // those built by a show() in the meantime.
    frameClock().delayCall(this, POP_DELAY + KTCharacterSheetAbilityIcon::POP_SECONDS, [this, hero, callback] {
        for (const auto& row : _rows)
            row->resetPowersStates(hero);
        callback();
    });
}

} // namespace velkaro
