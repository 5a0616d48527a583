#include "game/screens/common/views/KTBottomBar.h"

#include "game/globals/KTConstants.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace velkaro {

namespace {

constexpr Color BAND_COLOR = 0x071822;
constexpr double LINE_HEIGHT = 6;

} // namespace

void KTBottomBar::construct() {
    Sprite::construct();
    const double width = Stage::current() ? Stage::current()->stageWidth() : KTConstants::STAGE_WIDTH;
    _band = add<Quad>(width, HEIGHT, BAND_COLOR);
    _line = add<Quad>(width, LINE_HEIGHT, Colors::WHITE);
}

void KTBottomBar::setWidth(double width) {
    _band->setWidth(width);
    _line->setWidth(width);
}

void KTBottomBar::setHeight(double height) {
    _band->setHeight(height);
}

} // namespace velkaro
