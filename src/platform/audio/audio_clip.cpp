#include "platform/audio/audio_clip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/core/log.h"
#include "platform/resources/system_files.h"

namespace Platform {
namespace {

// Counting from 1 means no clip gets serial 0. The atomic increment keeps serials distinct even if
// clips are constructed on different threads.
std::atomic<std::uint64_t> g_nextSerial{1};

// Samples in -1..1 as 16-bit PCM (values outside are clipped, anything not a number is silence).
std::vector<std::int16_t> ToPcm(std::span<const float> samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float v = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        pcm[i] = std::int16_t(std::lround(v * 32767.0f));
    }
    return pcm;
}

// Longest sound the loader accepts; a larger file is taken as a mistake rather than music.
constexpr double kMaxSeconds = 60 * 60;

std::unique_ptr<AudioClip> DecodeWav(const std::filesystem::path& file, std::string& error) {
    DecodedSound sound;
    if (!DecodeWavFile(file, sound, error)) return nullptr;
    return AudioClip::FromSamples(file.stem().string(), std::move(sound.samples), sound.channels, sound.frequency);
}

// The layout carries what a clip must know before its samples exist; Decode later uses the channel
// count and rate to recognise the same file.
struct OggLayout {
    int channels = 0;
    int frequency = 0;
    ogg_int64_t frames = 0;  // 0 or less: not known without reading the whole stream
};

// A track file read through a budget of bytes. Opening a sound stream and decoding it read its
// bytes a few times at most, but junk after the last page makes the library's search for that
// page read the junk again for every step back (a time growing with the square of its size):
// past the budget every read fails, and the track is taken as damaged.
struct BoundedFile {
    std::FILE* file = nullptr;
    std::uint64_t budget = 0;
    bool exhausted = false;
};

std::size_t BoundedRead(void* into, std::size_t size, std::size_t count, void* source) {
    auto* f = static_cast<BoundedFile*>(source);
    if (size == 0) return 0;
    const std::uint64_t wanted = std::uint64_t(size) * count;
    if (wanted > f->budget) {
        f->exhausted = true;
        // A read error, not the end: at an end the library's backward search would go on for ever.
        errno = EIO;
        return 0;
    }
    const std::size_t got = std::fread(into, size, count, f->file);
    f->budget -= std::uint64_t(got) * size;
    return got;
}
int BoundedSeek(void* source, ogg_int64_t offset, int whence) {
    return fseeko(static_cast<BoundedFile*>(source)->file, off_t(offset), whence);
}
int BoundedClose(void* source) {
    auto* f = static_cast<BoundedFile*>(source);
    const int result = std::fclose(f->file);
    delete f;
    return result;
}
long BoundedTell(void* source) { return long(ftello(static_cast<BoundedFile*>(source)->file)); }

// Three passes over the file and a little more.
constexpr std::uint64_t kReadPasses = 3;
constexpr std::uint64_t kReadSlack = 1 << 20;

// Opens `file` and checks that it is one mono or multichannel stream under an hour long.
bool OpenOgg(const std::filesystem::path& file, OggVorbis_File& vf, OggLayout& layout, std::string& error) {
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
    std::FILE* handle = sizeError ? nullptr : std::fopen(file.string().c_str(), "rb");
    if (!handle) {
        error = "cannot be read";
        return false;
    }
    auto* bounded = new BoundedFile{handle, std::uint64_t(size) * kReadPasses + kReadSlack, false};
    static const ov_callbacks kCallbacks{&BoundedRead, &BoundedSeek, &BoundedClose, &BoundedTell};
    if (ov_open_callbacks(bounded, &vf, nullptr, 0, kCallbacks) != 0) {
        // On failure the library leaves the source to the caller.
        const bool exhausted = bounded->exhausted;
        BoundedClose(bounded);
        error = exhausted ? "damaged Ogg Vorbis data (reading it would not end)" : "not an Ogg Vorbis file";
        return false;
    }
    if (bounded->exhausted) {
        ov_clear(&vf);
        error = "damaged Ogg Vorbis data (reading it would not end)";
        return false;
    }
    vorbis_info* info = ov_info(&vf, -1);
    layout.channels = info ? info->channels : 0;
    layout.frequency = info ? int(info->rate) : 0;
    if (layout.channels <= 0 || layout.frequency <= 0 || ov_streams(&vf) != 1) {
        ov_clear(&vf);
        error = "unsupported Ogg Vorbis layout";
        return false;
    }
    layout.frames = ov_pcm_total(&vf, -1);
    if (layout.frames > 0 && double(layout.frames) / layout.frequency > kMaxSeconds) {
        ov_clear(&vf);
        error = "longer than an hour";
        return false;
    }
    return true;
}

bool ReadOggLayout(const std::filesystem::path& file, OggLayout& layout, std::string& error) {
    OggVorbis_File vf;
    if (!OpenOgg(file, vf, layout, error)) return false;
    ov_clear(&vf);
    return true;
}

// Decodes the whole of `file`, which must still have the layout `expected` (when given).
bool ReadOggSamples(const std::filesystem::path& file, const OggLayout* expected, std::vector<std::int16_t>& samples,
                    std::string& error) {
    OggVorbis_File vf;
    OggLayout layout;
    if (!OpenOgg(file, vf, layout, error)) return false;
    if (expected && (layout.channels != expected->channels || layout.frequency != expected->frequency)) {
        ov_clear(&vf);
        error = "the file changed since it was loaded";
        return false;
    }
    const int channels = layout.channels, frequency = layout.frequency;
    if (layout.frames > 0) samples.reserve(std::size_t(layout.frames) * std::size_t(channels));
    char chunk[16384];
    int section = 0;
    for (;;) {
        const long got = ov_read(&vf, chunk, sizeof(chunk), BigEndianMachine(), 2, 1, &section);
        if (got == 0) break;
        if (got < 0) {
            if (got == OV_HOLE) continue;  // a gap in the stream: decoding goes on after it
            ov_clear(&vf);
            error = "damaged Ogg Vorbis data";
            return false;
        }
        const std::size_t n = std::size_t(got) / sizeof(std::int16_t);
        const std::size_t at = samples.size();
        samples.resize(at + n);
        std::memcpy(samples.data() + at, chunk, n * sizeof(std::int16_t));
        if (double(samples.size()) / channels / frequency > kMaxSeconds) {
            ov_clear(&vf);
            error = "longer than an hour";
            return false;
        }
    }
    const bool exhausted = static_cast<const BoundedFile*>(vf.datasource)->exhausted;
    ov_clear(&vf);
    if (exhausted) {
        error = "damaged Ogg Vorbis data (reading it would not end)";
        return false;
    }
    return true;
}

}  // namespace

AudioClip::AudioClip() : serial_(g_nextSerial++) {}

// Channel count and rate are raised to at least 1 so the divisions below hold. A trailing partial
// frame is dropped: 7 samples in stereo become 6, which is 3 frames.
std::unique_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  int channels, int frequency) {
    auto clip = std::make_unique<AudioClip>();
    clip->name = std::move(name);
    clip->channels_ = std::max(channels, 1);
    clip->frequency_ = std::max(frequency, 1);
    samples.resize(samples.size() - samples.size() % std::size_t(clip->channels_));
    clip->samples_ = std::move(samples);
    clip->length_ = float(double(clip->samplesPerChannel()) / clip->frequency_);
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromFloats(std::string name, std::span<const float> samples, int channels,
                                                 int frequency) {
    return FromSamples(std::move(name), ToPcm(samples), channels, frequency);
}

std::unique_ptr<AudioClip> AudioClip::Deferred(std::string name, int channels, int frequency, std::size_t frames,
                                               std::function<void(std::vector<float>&)> make) {
    auto clip = std::make_unique<AudioClip>();
    clip->name = std::move(name);
    clip->channels_ = std::max(channels, 1);
    clip->frequency_ = std::max(frequency, 1);
    clip->length_ = float(double(frames) / clip->frequency_);
    clip->deferredFrames_ = frames;
    clip->make_ = std::move(make);
    return clip;
}

void AudioClip::Make() const {
    const auto make = std::exchange(make_, {});
    std::vector<float> out(deferredFrames_ * std::size_t(channels_), 0.0f);
    make(out);
    out.resize(deferredFrames_ * std::size_t(channels_), 0.0f);
    samples_ = ToPcm(out);
}

std::unique_ptr<AudioClip> AudioClip::Silent(std::string name, float lengthSeconds) {
    auto clip = std::make_unique<AudioClip>();
    clip->name = std::move(name);
    // The length is set directly rather than derived from samples, so the clip has a duration with
    // an empty buffer. A negative or non-finite length becomes 0.
    clip->length_ = std::isfinite(lengthSeconds) ? std::max(lengthSeconds, 0.0f) : 0.0f;
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file, std::string& error) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".wav") return DecodeWav(file, error);
    if (ext != ".ogg") {
        error = "not a WAV or OGG file";
        return nullptr;
    }
    OggLayout layout;
    if (!ReadOggLayout(file, layout, error)) return nullptr;
    // Since this path has to decode everything anyway, it keeps the samples and the clip never
    // enters the undecoded state.
    if (layout.frames <= 0) {  // the length is only known by reading it all
        std::vector<std::int16_t> samples;
        if (!ReadOggSamples(file, nullptr, samples, error)) return nullptr;
        return FromSamples(file.stem().string(), std::move(samples), layout.channels, layout.frequency);
    }
    auto clip = std::make_unique<AudioClip>();
    clip->name = file.stem().string();
    clip->channels_ = layout.channels;
    clip->frequency_ = layout.frequency;
    clip->length_ = float(double(layout.frames) / layout.frequency);
    // A non-empty path is what marks the clip as undecoded. The length comes from the stream's
    // total and is not changed by Decode.
    clip->undecoded_ = file;
    return clip;
}

void AudioClip::Decode() const {
    // The path is cleared before reading, so a failed decode is not tried again on each later call
    // to samples().
    const std::filesystem::path file = std::exchange(undecoded_, {});
    const OggLayout expected{channels_, frequency_, 0};
    std::string error;
    if (!ReadOggSamples(file, &expected, samples_, error)) {
        // Drops whatever was decoded before the error. Length and channel count stay, so a source
        // playing this clip still runs for its full time.
        samples_.clear();
        Log::Error("Cannot decode sound file " + file.string() + ": " + error + "; \"" + name + "\" stays silent");
        return;
    }
    samples_.resize(samples_.size() - samples_.size() % std::size_t(channels_));
}

}  // namespace Platform
