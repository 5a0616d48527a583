#pragma once

#include "platform/render/Bitmap.h"

namespace velkaro {

/// `columns` by `rows` pixels, each the mean of the source area that it covers, pixels cut by its edges in part: a
/// box filter that suits shrinking by any share, since every source pixel counts as much. Never more pixels than
/// the source has on either side. Safe on any thread.
Bitmap resampled(const Bitmap& bitmap, int columns, int rows);

} // namespace velkaro
