/*
 * Expands a seed into four words of state, then draws each number from that state and stirs it, so
 * a sequence depends only on the seed and the number of calls.
 */
#include "platform/core/Random.h"

#include <bit>

namespace velkaro {

Random::Random(std::uint64_t seed) {
    // SplitMix64 spreads the seed, so that neighbouring seeds have nothing in common.
    for (std::uint64_t& word : _state) {
        word = seed += 0x9E3779B97F4A7C15;
        word = (word ^ word >> 30) * 0xBF58476D1CE4E5B9;
        word = (word ^ word >> 27) * 0x94D049BB133111EB;
        word ^= word >> 31;
    }
}

double Random::next() {
    const std::uint64_t bits = std::rotl(_state[1] * 5, 7) * 9;
    const std::uint64_t shifted = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= shifted;
    _state[3] = std::rotl(_state[3], 45);
    // The upper 53 bits fit a double exactly, so the largest result is 1 - 2^-53, never 1.
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

} // namespace velkaro
