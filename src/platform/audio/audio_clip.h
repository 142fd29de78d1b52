// A sound: interleaved 16-bit PCM samples with a channel count and a sample rate, read from a WAV
// or OGG file under assets/ (through the resource store) or made in code (the synthesizer, or a
// silent clip of a given length for timelines that need no sound).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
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
    // A clip of `lengthSeconds` with no samples: it plays silently and ends on time.
    static std::unique_ptr<AudioClip> Silent(std::string name, float lengthSeconds);
    // Decodes a WAV or OGG file; nullptr and `error` set when it cannot.
    static std::unique_ptr<AudioClip> LoadFile(const std::filesystem::path& file, std::string& error);

    float length() const { return length_; }    // seconds
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }  // sample frames per second
    int samplesPerChannel() const { return channels_ ? int(samples_.size() / std::size_t(channels_)) : 0; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    // Unique for the life of the process; backends key their converted copies by it.
    std::uint64_t serial() const { return serial_; }

private:
    std::vector<std::int16_t> samples_;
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
