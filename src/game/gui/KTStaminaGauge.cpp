/*
 * Builds a title and numbers over a bar, and brings both up to date on each call of show. The
 * constructor fixes the bar's range at 0 to 100, so show first turns the stamina into a
 * percentage. _fill is the bar's own skin, kept in a field so that it can be hidden at zero.
 */
#include "game/gui/KTStaminaGauge.h"

#include "game/gui/Pieces.h"
#include "platform/display/Filters.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ProgressBar.h"

namespace velkaro {

namespace {

constexpr double TITLE_WIDTH = 124;
constexpr double TEXT_HEIGHT = 40;
constexpr double BAR_Y = 46;
constexpr double GLIDE_SECONDS = 0.5;
constexpr Color FILL_TINT = 0x6FFF5C;
constexpr Color SPENT_TINT = 0xFF4A4A;

Ref<Filter> spentLook() {
    const Ref<ColorMatrixFilter> filter = brightnessFilter(0.1);
    filter->tint(SPENT_TINT);
    return filter;
}

} // namespace

KTStaminaGauge::KTStaminaGauge(double width) : _fill(makeBarSkin(guiTexture("barra_energia_verde"), 6, 12)) {
    addText(*this, KTTextFormatConstants::FORMAT_ID_3, {0, 0, TITLE_WIDTH, TEXT_HEIGHT}, titleOf("energy"),
            HAlign::Left);
    _text = addText(*this, KTTextFormatConstants::FORMAT_ID_6, {TITLE_WIDTH, 0, width - TITLE_WIDTH, TEXT_HEIGHT},
                    "0/0", HAlign::Right);
    _fill->setFilter(tintFilter(FILL_TINT));
    _bar = add<ProgressBar>(_fill, makeBarSkin(guiTexture("barra_energia_base"), 8, 1));
    _bar->setY(BAR_Y);
    _bar->setWidth(width);
    _bar->setRange(0, 100);
}

void KTStaminaGauge::show(int stamina, int maximum) {
    _text->setText(toText(stamina) + "/" + toText(maximum));
    _text->setFilter(stamina < maximum ? spentLook() : nullptr);

    // The 100.0 keeps the fraction: 3 of 8 gives 37.5.
    const double percent = stamina * 100.0 / maximum;
    // At zero the bar keeps its old value behind the hidden fill, and _hasBeenFilled stays as it
    // was, so a first positive value is still set at once.
    _fill->setVisible(percent > 0);
    if (!_fill->visible())
        return;
    if (!std::exchange(_hasBeenFilled, true))
        _bar->setValue(percent);
    else if (percent != _bar->value() && !isTweening(_bar))
        glideBar(_bar, percent, GLIDE_SECONDS);
}

} // namespace velkaro
