/*
 * Draws whole numbers and floats from one shared generator with four 64-bit words of state. The
 * ranged draws take their bits from Next(), so the order of calls across the program decides which
 * value each caller gets. The generator starts from seed 0 on first use, and Seed() restarts the
 * sequence.
 */
#include "platform/core/random.h"

namespace Platform {
namespace {
// splitmix64 seeding into xoshiro256**: fast, and the same on every platform and library.
struct Generator {
    std::uint64_t s[4];
    void Seed(std::uint64_t seed) {
        for (auto& v : s) {
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            v = z ^ (z >> 31);
        }
    }
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t Next() {
        const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

Generator& Gen() {
    static Generator g = [] {
        Generator x{};
        x.Seed(0);
        return x;
    }();
    return g;
}
}  // namespace

void Random::Seed(std::uint64_t seed) { Gen().Seed(seed); }
std::uint64_t Random::Next() { return Gen().Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range takes no draw, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - minInclusive);
    return int(std::int64_t(minInclusive) + std::int64_t(Next() % span));
}

// Keeps the top 24 bits, which a float holds exactly; dividing by 2^24 - 1 makes both 0 and 1
// reachable.
float Random::Value() { return float(Next() >> 40) / float((1u << 24) - 1); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace Platform
