#pragma once

#include <array>
#include <cstdint>

namespace velkaro {

/// A uniform source that gives the same numbers for the same seed on every machine (xoshiro256**).
class Random {
public:
    explicit Random(std::uint64_t seed);

    /// In [0, 1).
    double next();

private:
    std::array<std::uint64_t, 4> _state{};
};

} // namespace velkaro
