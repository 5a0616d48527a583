#pragma once

#include "platform/core/Callback.h"

#include <cstddef>
#include <memory>

namespace velkaro {

/// Bounds the pixels that pictures decoded off the frame thread hold until they are handed over, so that the pictures
/// of a screen wait for the card a few at a time instead of all at once. Frame thread only.
class DecodeBudget {
public:
    /// Gives its bytes back when its last copy goes. A decode keeps it in its completion.
    using Share = std::shared_ptr<const void>;

    /// More than the largest picture that a screen has, and enough to keep every worker busy with common ones.
    static constexpr std::size_t BYTES = 48 << 20;

    /// Calls `start` with a share of `bytes` once they fit beside what the decodes under way hold: at once when they
    /// do or when none is under way, and otherwise after those asked before.
    static void take(std::size_t bytes, Callback<Share> start);
    /// What the decodes under way hold.
    static std::size_t heldBytes();
};

} // namespace velkaro
