/*
 * Orders loot candidates by Chances over Divisor, after checking that both divisors can be used.
 */
#include "fairrandom/data.h"

#include <cmath>
#include <limits>

#include "platform/core/log.h"

namespace FairRandom {

// The running _currentIncrement is left out, so a copy does not take over the source's adjustment.
Data::Data(const Data& other)
    : Component(other), ID(other.ID), Chances(other.Chances), Divisor(other.Divisor), Increment(other.Increment) {}

std::string Data::ValidateDivisor(const Data& data) {
    if (std::abs(data.Divisor) >= std::numeric_limits<float>::min()) return {};
    return "Divisor for item " + data.ID + " is invalid";
}

int Data::CompareTo(const Data& that) const {
    for (const Data* d : {&that, this})
        if (std::string error = ValidateDivisor(*d); !error.empty()) {
            Platform::Log::Error(error);
            return 0;
        }
    // Chances 1 over Divisor 4 gives 0.25, which ranks below 1 over 2 and returns -1.
    const float mine = Chances / Divisor, theirs = that.Chances / that.Divisor;
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

}  // namespace FairRandom
