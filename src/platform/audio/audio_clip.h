// A sound: interleaved 16-bit PCM samples with a channel count and a sample rate, read from a WAV
// or OGG file under assets/ (through the resource store) or made in code (the synthesizer, or a
// silent clip of a given length for timelines that need no sound). An OGG file is read at load
// only as far as its layout and length, and a made clip is known by its length until its samples
// are needed: samples are decoded or made the first time they are asked for (a sound device
// starting the clip), so loading a play list or a scene's sounds costs no decoding or synthesis,
// and a run that never plays to a device (headless) never does either. Clips are used on the
// engine's frame thread.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/resources/resources.h"

namespace Platform {

class AudioClip : public Asset {
public:
    AudioClip();

    // A clip holding `samples` (interleaved when channels > 1).
    static std::unique_ptr<AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  int channels, int frequency);
    // A clip from samples in -1..1 (values outside are clipped).
    static std::unique_ptr<AudioClip> FromFloats(std::string name, std::span<const float> samples,
                                                 int channels, int frequency);
    // A mono or multichannel clip of `frames` sample frames whose samples in -1..1 `make` writes
    // when they are first asked for (it is given a buffer of frames * channels zeros).
    static std::unique_ptr<AudioClip> Deferred(std::string name, int channels, int frequency, std::size_t frames,
                                               std::function<void(std::vector<float>&)> make);
    // A clip of `lengthSeconds` with no samples: it plays silently and ends on time.
    static std::unique_ptr<AudioClip> Silent(std::string name, float lengthSeconds);
    // Reads a WAV or OGG file (an OGG's samples wait for first use); nullptr and `error` set when
    // it cannot. A damaged OGG body found later leaves the clip silent, with one error line.
    static std::unique_ptr<AudioClip> LoadFile(const std::filesystem::path& file, std::string& error);

    float length() const { return length_; }    // seconds
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }  // sample frames per second
    int samplesPerChannel() const { return channels_ ? int(samples().size() / std::size_t(channels_)) : 0; }
    // Decodes the clip's file, or makes its samples, first if that has not been done yet.
    const std::vector<std::int16_t>& samples() const {
        if (!undecoded_.empty()) Decode();
        if (make_) Make();
        return samples_;
    }
    // False while the samples of a file read at load, or of a deferred clip, are still to come.
    bool decoded() const { return undecoded_.empty() && !make_; }
    // Unique for the life of the process; backends key their converted copies by it.
    std::uint64_t serial() const { return serial_; }

private:
    void Decode() const;
    void Make() const;

    mutable std::vector<std::int16_t> samples_;
    mutable std::filesystem::path undecoded_;  // the file whose samples are still to be read
    mutable std::function<void(std::vector<float>&)> make_;  // makes the samples still to come
    std::size_t deferredFrames_ = 0;
    int channels_ = 1;
    int frequency_ = 22050;
    float length_ = 0;
    std::uint64_t serial_;
};

template <>
struct AssetFiles<AudioClip> {
    static std::span<const char* const> Extensions() {
        static constexpr std::array<const char*, 2> kExtensions{".wav", ".ogg"};
        return kExtensions;
    }
    static std::unique_ptr<AudioClip> Load(const std::filesystem::path& file, std::string& error) {
        return AudioClip::LoadFile(file, error);
    }
};

}  // namespace Platform
