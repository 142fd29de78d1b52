// Writes small sound files for tests that read them: WAV by hand, Ogg Vorbis through libvorbisenc.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace TestSupport {

// A PCM WAV file with `bits` 8 or 16, interleaved `samples` given as -1..1.
void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int channels, int frequency,
              int bits = 16);
// An Ogg Vorbis file of `frames` frames of a quiet sine tone.
void WriteOgg(const std::filesystem::path& file, int frames, int channels, int frequency);

}  // namespace TestSupport
