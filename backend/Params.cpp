/*
 * Reads typed values out of a JSON object and turns a failed check into a thrown `Refusal` with
 * the caller's code. A missing or mistyped text or number is replaced by a value that its own
 * check rejects, the empty string or not-a-number, so absent and wrong input end alike. Whole
 * numbers go through `number` first, and flags fall back on whole numbers.
 */
#include "backend/Params.h"

#include <cmath>

namespace velkaro::backend {

namespace {

void require(bool holds, std::string_view key, std::string_view code) {
    if (!holds)
        throw Refusal(code, "Missing or invalid parameter: " + std::string(key));
}

} // namespace

bool Params::has(std::string_view key) const {
    return !json::isNull(json::member(_object, key));
}

std::string Params::text(std::string_view key, std::string_view code, std::size_t maxBytes) const {
    std::string value = json::text(_object, key).value_or("");
    require(!value.empty() && value.size() <= maxBytes, key, code);
    return value;
}

double Params::number(std::string_view key, std::string_view code) const {
    const double value = json::number(_object, key).value_or(NOT_A_NUMBER);
    require(std::isfinite(value), key, code);
    return value;
}

int Params::integer(std::string_view key, std::string_view code, Range allowed) const {
    const double value = number(key, code);
    // Checked while still a double, before the conversion: 3.0 gives 3, 2.5 differs from its
    // truncation and is refused.
    require(value == std::trunc(value) && allowed.min <= value && value <= allowed.max, key, code);
    return toInt(value);
}

bool Params::flag(std::string_view key, std::string_view code) const {
    if (const auto value = json::boolean(_object, key))
        return *value;
    // Anything but a Boolean lands here, so 2 is refused.
    return integer(key, code, {0, 1}) == 1;
}

const Json& Params::object(std::string_view key, std::string_view code) const {
    const Json& value = json::member(_object, key);
    require(json::isObject(value), key, code);
    return value;
}

const Json& Params::list(std::string_view key, std::string_view code) const {
    const Json& value = json::member(_object, key);
    require(json::isArray(value), key, code);
    return value;
}

} // namespace velkaro::backend
