/*
 * Scales samples down so that a mix has room for peaks, then brings the mix back to full level
 * through a limiter whose gain carries over between calls, so consecutive blocks join smoothly.
 */
#include "platform/audio/master_bus.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Platform {

// Per-frame share of the gap to full gain that is closed: after kReleaseSeconds about 37% (1/e) of
// it remains.
MasterBus::MasterBus(int frequency)
    : release_(1 - std::exp(-1.0f / (kReleaseSeconds * float(std::max(frequency, 1))))) {}

void MasterBus::IntoHeadroom(std::span<std::int16_t> samples) {
    for (std::int16_t& s : samples) s = std::int16_t(std::lround(float(s) * kHeadroom));
}

void MasterBus::Process(std::span<std::int16_t> samples, int channels) {
    if (channels < 1) return;
    constexpr float kMakeUp = 1 / kHeadroom;
    constexpr float kFull = 32768;
    const std::size_t frames = samples.size() / std::size_t(channels);
    for (std::size_t f = 0; f < frames; ++f) {
        std::int16_t* frame = samples.data() + f * std::size_t(channels);
        int loudest = 0;
        // Widened to int first, as -32768 has no positive 16-bit counterpart.
        for (int c = 0; c < channels; ++c) loudest = std::max(loudest, std::abs(int(frame[c])));
        const float peak = float(loudest) / kFull * kMakeUp;
        // The most gain this frame allows; the gain falls to it at once and climbs back slowly.
        const float allowed = peak > kCeiling ? kCeiling / peak : 1;
        gain_ = std::min(allowed, gain_ + (1 - gain_) * release_);
        const float scale = kMakeUp * gain_;
        // One gain for all channels keeps the balance between them.
        for (int c = 0; c < channels; ++c) frame[c] = std::int16_t(std::lround(float(frame[c]) * scale));
    }
}

}  // namespace Platform
