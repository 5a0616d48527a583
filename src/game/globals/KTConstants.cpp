/*
 * Answers from two constant tables, the deployment's settings and one recorded screen size. The
 * colour and abbreviation lookups go through finders that throw on an unknown type, while the
 * order and index lookups fall back to 0. Addresses are put together from settings whose names
 * depend on developmentEnvironment(). The stage height is worked out anew at each call, so a value
 * read before setStage may differ from one read after it.
 */
#include "game/globals/KTConstants.h"

#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "library/localization/Locale.h"
#include "platform/core/ApplicationState.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr int DEFAULT_STAGE_HEIGHT = 960;

struct GemColors {
    std::string_view type;
    std::uint32_t gem;
    std::uint32_t outerCircle;
    std::uint32_t innerCircle;
};

// Rows are found by their type, so their order here carries no meaning; the gem indices come from
// GEM_TYPES_NUMBERS instead. The ball has the same three colours as the black gem.
constexpr std::array<GemColors, 7> GEM_COLORS{{
    {KTConstants::RED_GEM_ID, 0xFF5C5C, 0xF50002, 0xFA0154},
    {KTConstants::BLACK_GEM_ID, 0x7F7F7F, 0xB6B6B6, 0x5E5E5E},
    {KTConstants::YELLOW_GEM_ID, 0xFFDF29, 0xF5AE00, 0xFA6A01},
    {KTConstants::GREEN_GEM_ID, 0x6FFF5C, 0x84F500, 0xD8FA01},
    {KTConstants::BLUE_GEM_ID, 0x4FB6FF, 0x1F93C6, 0x176ECA},
    {KTConstants::PINK_GEM_ID, 0xFF5CFA, 0xDE00F5, 0x9201FA},
    {KTConstants::SHOOT_GEM_ID, 0x7F7F7F, 0xB6B6B6, 0x5E5E5E},
}};

struct Demarcation {
    std::string_view type;
    int order;
    std::uint32_t color;
    const char* textKey;
};

// The order is stored in each row and not taken from its place in the table, so moving a row does
// not change how a lineup sorts.
constexpr std::array<Demarcation, 4> DEMARCATIONS{{
    {KTConstants::DEMARCATION_GOALKEEPER, 0, 0x75154F, "demarcation_goalkeeper_abbr"},
    {KTConstants::DEMARCATION_DEFFENDER, 1, 0x003855, "demarcation_defender_abbr"},
    {KTConstants::DEMARCATION_MIDFIELDER, 2, 0x07231D, "demarcation_midfielder_abbr"},
    {KTConstants::DEMARCATION_ATTACKER, 3, 0x441310, "demarcation_attacker_abbr"},
}};

// The anonymous namespace makes this a different type from the State in KTQuality.cpp, and
// applicationState is selected by type.
struct State {
    std::optional<Size> fullScreen;
};

// The match is exact and case-sensitive: "red" is found, "RED" throws. The reference points into a
// constant table, so it stays valid.
const GemColors& colorsOf(std::string_view type) {
    const auto found = std::ranges::find(GEM_COLORS, type, &GemColors::type);
    if (found == GEM_COLORS.end())
        throw std::invalid_argument("Bad type for gem. Use only the KTConstants...._GEM_ID types.");
    return *found;
}

const Demarcation& demarcationOf(std::string_view type) {
    const auto found = std::ranges::find(DEMARCATIONS, type, &Demarcation::type);
    if (found == DEMARCATIONS.end())
        throw std::invalid_argument("Bad type for demarcation. Use only the KTConstants.DEMARCATION_... types.");
    return *found;
}

} // namespace

std::string KTConstants::nubrixURL() {
    return setting(developmentEnvironment() ? "DEVELOPMENT_SERVER" : "SERVER");
}

std::optional<std::string> KTConstants::nubrixFallbackURL() {
    // This asks the settings directly and not through setting(), so an unset value stays nullopt
    // and does not turn into an empty text.
    return developmentEnvironment() ? runtime().settings().find("VELKARO_DEVELOPMENT_FALLBACK_SERVER") : std::nullopt;
}

std::string KTConstants::appConfigURL() {
    return fileHostURL() + (developmentEnvironment() ? "config_v2.json" : "config_lang.json");
}

std::string KTConstants::fileHostURL() {
    std::string host = setting(developmentEnvironment() ? "DEVELOPMENT_FILE_HOST" : "FILE_HOST");
    // An unset host and one set to an empty text both fall back to the backend's address.
    if (host.empty())
        host = nubrixURL();
    // Callers append a relative path straight away, so the slash must be there. If both settings
    // are empty, the result is "/" alone.
    if (!host.ends_with('/'))
        host += '/';
    return host;
}

std::uint32_t KTConstants::gemTypeToColor(std::string_view type) {
    return colorsOf(type).gem;
}

std::uint32_t KTConstants::gemTypeToPowerIconOutterCircleColor(std::string_view type) {
    return colorsOf(type).outerCircle;
}

std::uint32_t KTConstants::gemTypeToPowerIconInnerCircleColor(std::string_view type) {
    return colorsOf(type).innerCircle;
}

int KTConstants::getGemNumberForType(std::string_view type) {
    for (const auto& [id, number] : GEM_TYPES_NUMBERS)
        if (id == type)
            return number;
    // This is also the index of the red gem, so a caller cannot tell an unknown type from red by
    // the result.
    return 0;
}

int KTConstants::demarcationTypeOrder(std::string_view lineup) {
    // Searches by itself because demarcationOf would throw for an unknown position.
    const auto found = std::ranges::find(DEMARCATIONS, lineup, &Demarcation::type);
    return found == DEMARCATIONS.end() ? 0 : found->order;
}

std::uint32_t KTConstants::demarcationTypeToColor(std::string_view type) {
    return demarcationOf(type).color;
}

std::string KTConstants::demarcationTypeToAbbrLocaleString(std::string_view type) {
    return Locale::getInstance().getText(demarcationOf(type).textKey);
}

int KTConstants::STAGE_HEIGHT() {
    const auto& screen = applicationState<State>().fullScreen;
    // Keeps the screen's proportions at the fixed width of 640: a screen of 1280 by 2560 gives 640
    // / 1280 * 2560 = 1280. The recorded width must not be 0, as it is the divisor.
    return screen ? toInt(STAGE_WIDTH / screen->width * screen->height) : DEFAULT_STAGE_HEIGHT;
}

void KTConstants::setStage(Size fullScreen) {
    applicationState<State>().fullScreen = fullScreen;
}

std::string KTConstants::setting(const std::string& name) {
    // Unset and empty become the same here, which is why the checks in the header need only test
    // for an empty text.
    return runtime().settings().find("VELKARO_" + name).value_or("");
}

std::string KTConstants::platformSetting(const std::string& name) {
    return setting(name + (ZNGEPlatformUtils::isAndroid() ? "_ANDROID" : "_IOS"));
}

} // namespace velkaro
