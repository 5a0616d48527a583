#pragma once

#include "platform/render/Bitmap.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace velkaro {

/// `columns` by `rows` pixels, each the mean of the source area that it covers, pixels cut by its edges in part: a
/// box filter that suits shrinking by any share, since every source pixel counts as much. Never more pixels than
/// the source has on either side. Safe on any thread.
Bitmap resampled(const Bitmap& bitmap, int columns, int rows);

/// `resampled` for rows that come one at a time from the top, as a decoder gives them, so that the whole source never
/// lies in memory: it holds the result and two of its rows on the way.
class RowShrinker {
public:
    /// From `width` by `height` pixels to `columns` by `rows`, neither side larger than the source's.
    RowShrinker(int width, int height, int columns, int rows);
    ~RowShrinker();
    RowShrinker(const RowShrinker&) = delete;
    RowShrinker& operator=(const RowShrinker&) = delete;

    /// The next source row, of `width` pixels. Rows past the last are ignored.
    void add(const std::uint32_t* row);
    /// The result, once every source row has come; rows that none reached stay transparent.
    Bitmap finish();

private:
    using Channels = std::array<float, 4>;
    struct Coverage;

    std::unique_ptr<const Coverage> _across;
    std::unique_ptr<const Coverage> _down;
    Bitmap _result;
    std::vector<float> _unpacked;
    std::vector<Channels> _shrunk;
    /// The sums of the two result rows that a source row can reach, by the row's evenness.
    std::array<std::vector<Channels>, 2> _sums;
    int _sourceRow = 0;
    /// The first result row not yet written.
    int _pending = 0;
};

} // namespace velkaro
