#pragma once

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace velkaro::backend {

/// Both ends included.
struct Range {
    int min = 0;
    int max = 0;
};

/// Rolls that depend only on a seed and the purpose they are made for, so that a seed replays whatever order the
/// players' calls arrive in.
class Dice {
public:
    Dice(std::uint64_t seed, std::string_view purpose) : _random(mixed(seed, purpose)) {}

    /// In [0, 1).
    double fraction() { return _random.next(); }
    int within(Range range) { return range.min + toInt(fraction() * (range.max - range.min + 1.0)); }

    template <class T> const T& pick(const std::vector<T>& choices) {
        return choices.at(within({0, countOf(choices) - 1}));
    }

    template <class T> void shuffle(std::vector<T>& values) {
        for (int last = countOf(values) - 1; last > 0; --last)
            std::swap(values[last], values[within({0, last})]);
    }

private:
    static std::uint64_t mixed(std::uint64_t seed, std::string_view purpose) {
        constexpr std::uint64_t FNV_PRIME = 0x100000001B3;
        for (const char letter : purpose)
            seed = (seed * FNV_PRIME) ^ static_cast<unsigned char>(letter);
        return seed;
    }

    Random _random;
};

} // namespace velkaro::backend
