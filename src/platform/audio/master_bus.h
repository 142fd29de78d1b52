// The master bus every voice meets on its way to the speakers. Each voice enters the mix
// kHeadroom quieter than its volume says, so that a pile-up of loud sounds sums without reaching
// full scale; the bus then gives the sum its level back (1 / kHeadroom) through a peak limiter
// that keeps every sample under kCeiling. A passage of ordinary loudness comes out exactly as
// loud as the sources say; a pile-up is turned down for a moment instead of clipping.
//
// The limiter reacts at once (no sample passes over the ceiling) and lets go over kReleaseSeconds.
#pragma once

#include <cstdint>
#include <span>

namespace Platform {

class MasterBus {
public:
    static constexpr float kHeadroom = 0.355f;        // -9 dB on every voice
    static constexpr float kCeiling = 0.891f;         // -1 dBFS
    static constexpr float kReleaseSeconds = 0.12f;

    // A bus for a mix of `frequency` sample frames per second.
    explicit MasterBus(int frequency);

    // Scales a voice's 16-bit samples into the headroom, as they enter the mix.
    static void IntoHeadroom(std::span<std::int16_t> samples);
    // Gives the mixed, interleaved 16-bit `samples` of `channels` channels their level back,
    // limited to the ceiling; the limiter's state carries on into the next call.
    void Process(std::span<std::int16_t> samples, int channels);

    // The limiter's gain now: 1 while nothing is limited.
    float gain() const { return gain_; }

private:
    float release_;  // the share of the way back to full gain made in one sample frame
    float gain_ = 1;
};

}  // namespace Platform
