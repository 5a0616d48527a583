#pragma once

#include "backend/Dice.h"
#include "backend/Refusal.h"
#include "platform/core/Json.h"

#include <limits>
#include <string>
#include <string_view>

namespace velkaro::backend {

inline constexpr int MAX_COUNT = std::numeric_limits<int>::max();

/// Reads the parameters of a call, which the signature does not cover. One that is missing, of the wrong type or out
/// of range refuses the call with the code given. Borrows the object.
class Params {
public:
    static constexpr std::size_t MAX_TEXT_BYTES = 256;

    explicit Params(const Json& object) : _object(object) {}

    /// Null counts as absent.
    bool has(std::string_view key) const;

    /// Never empty.
    std::string text(std::string_view key, std::string_view code, std::size_t maxBytes = MAX_TEXT_BYTES) const;
    double number(std::string_view key, std::string_view code) const;
    int integer(std::string_view key, std::string_view code, Range allowed = {0, MAX_COUNT}) const;
    /// A Boolean, 1 or 0.
    bool flag(std::string_view key, std::string_view code) const;
    const Json& object(std::string_view key, std::string_view code) const;
    const Json& list(std::string_view key, std::string_view code) const;

private:
    const Json& _object;
};

} // namespace velkaro::backend
