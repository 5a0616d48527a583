/*
 * Finds a gem's small icon by exact type, and looks up no texture when the type is unknown.
 */
#include "game/gui/GemIcons.h"

#include "game/gui/Pieces.h"

#include <algorithm>

namespace velkaro {

Ref<Texture> smallGemIcon(std::string_view gemType) {
    const auto found = std::ranges::find(GEM_ICONS, gemType, &GemIconNames::gemType);
    return found == GEM_ICONS.end() ? nullptr : guiTexture(found->small);
}

} // namespace velkaro
