#include "platform/audio/master_bus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace Platform {
namespace {

// `seconds` of a stereo sine of `amplitude` (of full scale) as the mixer hands it to the bus:
// already in the headroom, and saturated at 16 bits as the mixer's sum is.
std::vector<std::int16_t> MixedSine(float amplitude, float seconds, int frequency = 44100) {
    std::vector<std::int16_t> out;
    for (int i = 0; i < int(seconds * float(frequency)); ++i) {
        const float v = amplitude * MasterBus::kHeadroom * std::sin(float(i) * 0.05f) * 32768;
        const auto s = std::int16_t(std::clamp(std::lround(v), -32768l, 32767l));
        out.push_back(s);
        out.push_back(s);
    }
    return out;
}

int Peak(const std::vector<std::int16_t>& samples, std::size_t from = 0) {
    int peak = 0;
    for (std::size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

// A mix of ordinary loudness leaves the bus as loud as it went in (headroom and make-up cancel);
// a pile-up of up to two and a half times full scale is held under the ceiling, never clipped.
TEST(MasterBus, GivesAnOrdinaryMixItsLevelBackAndHoldsAPileUpUnderTheCeiling) {
    const struct {
        float amplitude;
        float expectedPeak;  // of full scale
    } cases[] = {
        {0.1f, 0.1f}, {0.5f, 0.5f}, {0.85f, 0.85f}, {1.0f, MasterBus::kCeiling}, {2.5f, MasterBus::kCeiling},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amplitude);
        MasterBus bus(44100);
        std::vector<std::int16_t> mix = MixedSine(c.amplitude, 0.5f);
        bus.Process(mix, 2);
        EXPECT_LE(Peak(mix), int(MasterBus::kCeiling * 32768) + 1);
        // After the limiter has settled, the level is what the sources asked for, or the ceiling.
        EXPECT_NEAR(float(Peak(mix, mix.size() / 2)) / 32768, c.expectedPeak, 0.02f);
    }
}

// After a loud moment the gain climbs back within a few release times: a quiet passage that
// follows is not left turned down.
TEST(MasterBus, LetsGoAfterALoudMoment) {
    MasterBus bus(44100);
    std::vector<std::int16_t> loud = MixedSine(2.5f, 0.2f);
    bus.Process(loud, 2);
    EXPECT_LT(bus.gain(), 0.5f);
    std::vector<std::int16_t> quiet = MixedSine(0.3f, 1.0f);
    bus.Process(quiet, 2);
    EXPECT_GT(bus.gain(), 0.99f);
    EXPECT_NEAR(float(Peak(quiet, quiet.size() / 2)) / 32768, 0.3f, 0.01f);
}

}  // namespace
}  // namespace Platform
