// What the audio system asks of a sound device. The system keeps every source's timeline itself
// and tells the backend only when a voice starts (a clip from an offset, with pitch, volume and
// loop), stops, pauses or changes volume; a pitch, loop or position change restarts the voice.
// So the null backend (no device: headless runs, CI) and a real device keep the same timeline.
#pragma once

#include <cstdint>

namespace Platform {

class AudioClip;

class AudioBackend {
public:
    using Voice = std::uint32_t;  // 0: no voice (silent)

    virtual ~AudioBackend() = default;
    // Starts `clip` `offset` seconds in, played `pitch` times as fast, at `volume` (0..1); a loop
    // goes on from the end to the start. Returns 0 when the device has no voice free.
    virtual Voice Start(const AudioClip& clip, double offset, float pitch, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    // True when sound reaches a device.
    virtual bool audible() const = 0;
    // Called after each frame's changes with the frame's unscaled seconds: a device that keeps
    // its own time (the offline mixer) advances by them.
    virtual void Advance(double /*seconds*/) {}
};

// No device: every voice is silent, nothing is kept.
class NullAudioBackend final : public AudioBackend {
public:
    Voice Start(const AudioClip&, double, float, float, bool) override { return 0; }
    void Stop(Voice) override {}
    void SetPaused(Voice, bool) override {}
    void SetVolume(Voice, float) override {}
    bool audible() const override { return false; }
};

}  // namespace Platform
