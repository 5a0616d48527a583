#include "platform/display/StatisticsPanel.h"

#include "platform/display/Stage.h"
#include "platform/render/Painter.h"
#include "platform/runtime/Timer.h"

#include <fmt/core.h>
#include <fstream>
#include <unistd.h>

namespace velkaro {

namespace {

constexpr double MEASURING_INTERVAL = 1000;
constexpr double DOT = 2;
constexpr int GLYPH_COLUMNS = 3;
constexpr int GLYPH_ROWS = 5;
constexpr double MARGIN = 4;
constexpr Size CELL{(GLYPH_COLUMNS + 1) * DOT, (GLYPH_ROWS + 2) * DOT};
constexpr Size PANEL{8 * CELL.width + 2 * MARGIN, 3 * CELL.height + MARGIN};

constexpr std::string_view CHARACTERS = "0123456789DEFMPRSW";
/// One octal digit to a row, from the top.
constexpr std::array GLYPHS{075557, 026227, 071747, 071717, 055711, 074717, 074757, 071111, 075757,
                            075717, 065556, 074647, 074644, 057755, 075744, 065655, 034216, 055775};

void paintGlyph(Painter& painter, int glyph, Point corner) {
    for (int row = GLYPH_ROWS - 1; row >= 0; --row)
        for (int column = GLYPH_COLUMNS - 1; column >= 0; --column, glyph >>= 1)
            if (glyph & 1)
                painter.fill({corner.x + column * DOT, corner.y + row * DOT, DOT, DOT}, Colors::WHITE);
}

long residentMegabytes() {
    long mappedPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) >> 20;
}

} // namespace

void StatisticsPanel::construct() {
    DisplayObject::construct();
    setTouchable(false);
    Timer::repeating(this, MEASURING_INTERVAL, [this] { measure(); });
}

Rectangle StatisticsPanel::localBounds() const {
    return {0, 0, PANEL.width, PANEL.height};
}

void StatisticsPanel::measure() {
    const std::array<std::string, 3> lines{fmt::format("FPS{:5}", std::exchange(_frames, 0)),
                                           fmt::format("DRW{:5}", lastDrawCalls()),
                                           fmt::format("MEM{:5}", residentMegabytes())};
    _isOwnFrame = _isOwnFrame || lines != _lines;
    change(_lines, lines);
}

int StatisticsPanel::lastDrawCalls() const {
    // A frame that only showed new figures draws them where they differ, so its count follows their shapes: shown, it
    // would change them again. The panel's own draw call is left out.
    if (_wasOwnFrame || !stage())
        return _drawCalls;
    return std::max(0, stage()->drawCalls() - 1);
}

void StatisticsPanel::paint(Painter& painter) {
    // The stage still holds the count of the frame before this one.
    _drawCalls = lastDrawCalls();
    _wasOwnFrame = std::exchange(_isOwnFrame, false);
    if (!_wasOwnFrame)
        ++_frames;
    painter.fill(localBounds(), Colors::BLACK);
    Point corner{MARGIN, MARGIN};
    for (const std::string& line : _lines) {
        for (const char character : line) {
            if (const std::size_t index = CHARACTERS.find(character); index != std::string_view::npos)
                paintGlyph(painter, GLYPHS[index], corner);
            corner.x += CELL.width;
        }
        corner = {MARGIN, corner.y + CELL.height};
    }
}

} // namespace velkaro
