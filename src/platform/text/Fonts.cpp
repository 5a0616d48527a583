/*
 * Maps the font names used by text styles to typefaces, in one table held in the application
 * state. Whether a family is installed is asked of Pango's default font map.
 */
#include "platform/text/Fonts.h"

#include "platform/core/ApplicationState.h"
#include "platform/core/Log.h"

#include <map>
#include <pango/pangocairo.h>

namespace velkaro {

namespace {

struct EmbeddedFonts {
    std::map<std::string, FontFace> faces;
};

bool isInstalled(const std::string& family) {
    return pango_font_map_get_family(pango_cairo_font_map_get_default(), family.c_str()) != nullptr;
}

} // namespace

void prepareFonts() {
    // Making the font map sets the search going in the background.
    pango_cairo_font_map_get_default();
}

void embedFont(const std::string& name, FontFace face) {
    // A missing family is still recorded. The check comes first because the move below may empty
    // `face`.
    if (!isInstalled(face.family))
        log::warning("Missing font {}", face.family);
    applicationState<EmbeddedFonts>().faces[name] = std::move(face);
}

FontFace fontNamed(const std::string& name) {
    const auto& faces = applicationState<EmbeddedFonts>().faces;
    const auto found = faces.find(name);
    return found == faces.end() ? FontFace{"sans-serif"} : found->second;
}

} // namespace velkaro
