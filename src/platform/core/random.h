// The game's random draws, all from one seeded generator so that a run with the same seed
// plays the same way.
#pragma once

#include <cstdint>

namespace Platform {

class Random {
public:
    static void Seed(std::uint64_t seed);
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A real number in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // in [0, 1]
    static std::uint64_t Next();
};

}  // namespace Platform
