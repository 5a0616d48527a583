#pragma once

#include "platform/core/Geometry.h"

namespace velkaro {

struct DrawList;

/// Where a list draws a plain black veil of some transparency over the whole target, with nothing beneath it but quads
/// (no layers, no colour matrices), darkens the colours of those quads by as much and leaves the veil out; where added
/// light lies beneath, which saturates, what it touches is then bounded by what the veil keeps of white. The picture is
/// the same within the rounding of a channel, but the driver no longer reads, blends and writes every pixel of the
/// target once more for the veil, only those under added light. Gives whether it folded one.
bool foldVeil(DrawList& list, Size target);

} // namespace velkaro
