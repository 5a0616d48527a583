#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace velkaro {

/// Lines two rows of things up: of each, the things that the other has too, in the same order, the most that there can
/// be, so that the fewest are left out of both. Found along the diagonals of the grid of the two, where each step to
/// the right leaves out one of the first row and each step down one of the second, so that rows that differ little are
/// lined up quickly. Keeps its room to work in, so that a steady frame allocates nothing.
class LineUp {
public:
    /// Of a first row of `before` things and a second of `now`, marks those that line up, where `same(x, y)` says that
    /// the `x`th of the first is the `y`th of the second, in `matchedBefore` and `matchedNow` from `start` on. False,
    /// marking nothing, when they differ in more than `mostEdits` things.
    template <class Same>
    bool match(int before, int now, int mostEdits, Same same, std::size_t start, std::vector<bool>& matchedBefore,
               std::vector<bool>& matchedNow);

private:
    std::vector<int> _furthest;
    std::vector<int> _trace;
};

template <class Same>
bool LineUp::match(int before, int now, int mostEdits, Same same, std::size_t start, std::vector<bool>& matchedBefore,
                   std::vector<bool>& matchedNow) {
    mostEdits = std::min(before + now, mostEdits);
    const int middle = mostEdits + 1;
    const std::size_t width = 2 * static_cast<std::size_t>(mostEdits) + 3;
    std::vector<int>& furthest = _furthest;
    furthest.assign(width, 0);
    _trace.clear();
    const auto fromRight = [](const int* row, int diagonal, int edits) {
        return diagonal == -edits || (diagonal != edits && row[diagonal - 1] < row[diagonal + 1]);
    };
    for (int edits = 0; edits <= mostEdits; ++edits) {
        int* row = furthest.data() + middle;
        for (int diagonal = -edits; diagonal <= edits; diagonal += 2) {
            int x = fromRight(row, diagonal, edits) ? row[diagonal + 1] : row[diagonal - 1] + 1;
            int y = x - diagonal;
            while (x < before && y < now && same(x, y))
                ++x, ++y;
            row[diagonal] = x;
            if (x < before || y < now)
                continue;
            // Back along the path, with the rows of the rounds before.
            for (int round = edits; round > 0; --round) {
                const int* earlier = _trace.data() + static_cast<std::size_t>(round - 1) * width + middle;
                const int along = x - y;
                const int from = fromRight(earlier, along, round) ? along + 1 : along - 1;
                const int fromX = earlier[from];
                const int fromY = fromX - from;
                for (; x > fromX && y > fromY; --x, --y) {
                    matchedBefore[start + x - 1] = true;
                    matchedNow[start + y - 1] = true;
                }
                x = fromX;
                y = fromY;
            }
            for (; x > 0 && y > 0; --x, --y) {
                matchedBefore[start + x - 1] = true;
                matchedNow[start + y - 1] = true;
            }
            return true;
        }
        _trace.insert(_trace.end(), furthest.begin(), furthest.end());
    }
    return false;
}

} // namespace velkaro
