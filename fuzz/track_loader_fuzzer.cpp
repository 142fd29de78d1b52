// A track file of arbitrary bytes, as an Ogg Vorbis or a WAV file (the first byte chooses): its
// layout read at load, its samples decoded as a sound device would ask for them. A damaged file
// is refused with an error, never a crash or a read without end.
#include <cstdint>
#include <string>

#include "fuzz_temp_file.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Platform::Log::SetEcho(false), true);
    (void)quiet;
    if (size == 0) return 0;
    const bool wav = (data[0] & 1) != 0;
    const auto file = Fuzz::WriteInput(wav ? "track.wav" : "track.ogg", data + 1, size - 1);
    std::string error;
    if (auto clip = Platform::AudioClip::LoadFile(file, error)) (void)clip->samples().size();
    Platform::Log::Clear();
    return 0;
}
