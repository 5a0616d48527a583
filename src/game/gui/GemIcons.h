#pragma once

#include "platform/core/Ref.h"

#include <array>
#include <string_view>

namespace velkaro {

class Texture;

struct GemIconNames {
    std::string_view gemType;
    /// Beside a cost or a value.
    const char* small;
    /// In a hero's table.
    const char* large;
};

/// In the order of a hero's table.
inline constexpr std::array<GemIconNames, 7> GEM_ICONS{{
    {"pink", "gemamorada", "iconomorado"},
    {"blue", "gemaazul", "iconoazul"},
    {"yellow", "gemaamarilla", "iconoamarillo"},
    {"green", "gemaverde", "iconoverde"},
    {"red", "gemaroja", "iconorojo"},
    {"black", "gemanegra", "icononegro"},
    {"ball", "gemab", "iconob"},
}};

/// Empty for any other type.
Ref<Texture> smallGemIcon(std::string_view gemType);

} // namespace velkaro
