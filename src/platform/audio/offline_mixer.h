// A sound device in software: it mixes every voice into a stereo 16-bit stream at 44,100 Hz, as
// the real device does (voices in the master bus's headroom, summed with the device mixer's
// saturation, then the master bus), and keeps the stream instead of playing it. For measuring
// a game's mix without a sound card: a headless run with --mix writes it to a file.
//
// Time comes from the audio system: after each frame's source changes it renders that frame's
// unscaled seconds. A clip's samples are copied (into the headroom) at their first use and kept.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/master_bus.h"

namespace Platform {

class OfflineMixer final : public AudioBackend {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kVoices = 32;  // as many as the device mixes; more are skipped

    OfflineMixer();

    Voice Start(const AudioClip& clip, double offset, float pitch, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    void SetVolume(Voice voice, float volume) override;
    bool audible() const override { return true; }
    void Advance(double seconds) override;

    // The mix so far: interleaved left and right samples.
    const std::vector<std::int16_t>& mix() const { return mix_; }

private:
    struct Samples {
        std::vector<std::int16_t> data;  // in the headroom
        int channels = 1;
        double frequency = kFrequency;
    };
    struct Playing {
        Voice voice;
        std::shared_ptr<const Samples> samples;
        double position;  // in the clip's sample frames
        double step;      // clip frames per output frame
        float volume;
        bool loop;
        bool paused = false;
    };
    Playing* Find(Voice voice);
    void Render(std::size_t frames);

    MasterBus bus_;
    std::vector<Playing> playing_;
    std::unordered_map<std::uint64_t, std::shared_ptr<const Samples>> clips_;  // by clip serial
    std::vector<std::int16_t> mix_;
    double owed_ = 0;  // output frames due but not yet rendered (the fraction of one)
    Voice nextVoice_ = 1;
};

}  // namespace Platform
