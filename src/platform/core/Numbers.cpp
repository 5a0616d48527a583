#include "platform/core/Numbers.h"

#include "platform/core/Text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace velkaro {

namespace {

struct Leading {
    double number = NOT_A_NUMBER;
    std::string_view rest;
};

Leading readDecimal(std::string_view text) {
    const double sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    if (constexpr std::string_view infinity = "Infinity"; text.starts_with(infinity))
        return {sign * UNBOUNDED, text.substr(infinity.size())};
    // The library would also take "inf", "nan" and a second sign.
    if (text.empty() || text.find_first_of("0123456789.") != 0)
        return {};
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc())
        return {};
    return {sign * number, {end, text.data() + text.size()}};
}

} // namespace

std::uint32_t toUint(double number) {
    if (!std::isfinite(number))
        return 0;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

int toInt(double number) {
    return static_cast<int>(toUint(number));
}

std::int64_t toInt64(double number) {
    if (std::isnan(number))
        return 0;
    if (std::abs(number) >= 0x1p63)
        return number > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(number);
}

double roundHalfUp(double number) {
    return std::floor(number + 0.5);
}

std::string toText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0)
        return "0";
    const bool isPlain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    std::array<char, 48> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                      isPlain ? std::chars_format::fixed : std::chars_format::scientific);
    return text::replaceAll({buffer.data(), result.ptr}, "e-0", "e-");
}

std::string toFixed(double number, int decimals) {
    if (!std::isfinite(number))
        return toText(number);
    // The library sends an exact tie to the even digit; a player expects 2.5 to read as 3.
    const double nudged = number == 0 ? 0 : std::nextafter(number, std::copysign(UNBOUNDED, number));
    return fmt::format("{:.{}f}", number == std::trunc(number) ? number + 0.0 : nudged, decimals);
}

double toNumber(std::string_view text) {
    text = text::trimmed(text);
    if (text.empty())
        return 0;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        std::uint64_t number = 0;
        const auto [end, error] = std::from_chars(text.data() + 2, text.data() + text.size(), number, 16);
        return error == std::errc() && end == text.data() + text.size() ? static_cast<double>(number) : NOT_A_NUMBER;
    }
    const Leading leading = readDecimal(text);
    return leading.rest.empty() ? leading.number : NOT_A_NUMBER;
}

double parseLeadingNumber(std::string_view text) {
    return readDecimal(text::trimmed(text)).number;
}

} // namespace velkaro
