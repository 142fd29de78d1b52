/*
 * Plays voices in software by adding their resampled samples to the end of one growing stereo
 * buffer. Starting a voice copies its clip once, scaled down by the master bus, and later voices
 * of that clip share the copy. Advancing turns seconds into whole output frames, adds each
 * unpaused voice, drops the finished ones and then runs the bus over the new stretch. Source
 * changes must therefore come before the advance that should hear them.
 */
#include "platform/audio/offline_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"

namespace Platform {

OfflineMixer::OfflineMixer() : bus_(kFrequency) { playing_.reserve(kVoices); }

AudioBackend::Voice OfflineMixer::Start(const AudioClip& clip, double offset, float pitch, float volume, bool loop) {
    // Voice 0 means "not started". The negated comparison also turns away a NaN pitch, which
    // `pitch <= 0.01f` would let through.
    if (!(pitch > 0.01f) || clip.samples().empty() || playing_.size() >= std::size_t(kVoices)) return 0;
    std::shared_ptr<const Samples>& kept = clips_[clip.serial()];
    if (!kept) {
        auto samples = std::make_shared<Samples>();
        samples->data = clip.samples();
        samples->channels = std::max(1, clip.channels());
        samples->frequency = std::max(1, clip.frequency());
        MasterBus::IntoHeadroom(samples->data);
        kept = std::move(samples);
    }
    const double frames = double(kept->data.size() / std::size_t(kept->channels));
    double position = std::max(offset, 0.0) * kept->frequency;
    if (position >= frames) {
        // A looping start past the end wraps: an offset of 2.5 s into a 1 s clip begins at 0.5 s.
        if (!loop) return 0;
        position = std::fmod(position, frames);
    }
    const Voice voice = nextVoice_++;
    // Skips 0 when the counter wraps, since 0 is the refusal value.
    if (nextVoice_ == 0) nextVoice_ = 1;
    playing_.push_back({voice, kept, position, kept->frequency * double(pitch) / kFrequency, std::clamp(volume, 0.0f, 1.0f), loop});
    return voice;
}

OfflineMixer::Playing* OfflineMixer::Find(Voice voice) {
    for (Playing& p : playing_)
        if (p.voice == voice) return &p;
    return nullptr;
}

void OfflineMixer::Stop(Voice voice) {
    std::erase_if(playing_, [voice](const Playing& p) { return p.voice == voice; });
}

void OfflineMixer::SetPaused(Voice voice, bool paused) {
    if (Playing* p = Find(voice)) p->paused = paused;
}

void OfflineMixer::SetVolume(Voice voice, float volume) {
    if (Playing* p = Find(voice)) p->volume = std::clamp(volume, 0.0f, 1.0f);
}

void OfflineMixer::Advance(double seconds) {
    // The fraction of a frame is carried over, so rounding does not drift: 1/64 s is 689.0625
    // frames, so 689 are rendered and 0.0625 waits.
    owed_ += std::max(seconds, 0.0) * kFrequency;
    const double whole = std::floor(owed_);
    owed_ -= whole;
    Render(std::size_t(whole));
}

void OfflineMixer::Render(std::size_t frames) {
    const std::size_t start = mix_.size();
    mix_.resize(start + frames * kChannels, 0);
    // Taken after the resize, which may move the buffer.
    std::int16_t* out = mix_.data() + start;
    for (Playing& p : playing_) {
        if (p.paused) continue;
        const Samples& s = *p.samples;
        const std::size_t clipFrames = s.data.size() / std::size_t(s.channels);
        for (std::size_t f = 0; f < frames; ++f) {
            if (p.position >= double(clipFrames)) {
                // The rest of this voice's stretch stays as it was, and its position, now at or
                // past the end, marks it for removal below.
                if (!p.loop) break;
                p.position = std::fmod(p.position, double(clipFrames));
            }
            // Linear between the two nearest clip frames; the last joins the first in a loop.
            const std::size_t i = std::size_t(p.position);
            const std::size_t j = i + 1 < clipFrames ? i + 1 : (p.loop ? 0 : i);
            const float t = float(p.position - double(i));
            for (int c = 0; c < kChannels; ++c) {
                // A mono clip feeds both sides; channels past the second are not heard.
                const int from = std::min(c, s.channels - 1);
                const float a = s.data[i * std::size_t(s.channels) + std::size_t(from)];
                const float b = s.data[j * std::size_t(s.channels) + std::size_t(from)];
                const int value = int(std::lround((a + (b - a) * t) * p.volume));
                // The device's mixer saturates each sum, voice by voice.
                std::int16_t& o = out[f * kChannels + std::size_t(c)];
                o = std::int16_t(std::clamp(int(o) + value, -32768, 32767));
            }
            p.position += p.step;
        }
    }
    std::erase_if(playing_, [](const Playing& p) {
        return !p.loop && p.position >= double(p.samples->data.size() / std::size_t(p.samples->channels));
    });
    // Covers just the new frames, once all voices are in: earlier frames already went through the
    // bus.
    bus_.Process(std::span<std::int16_t>(out, frames * kChannels), kChannels);
}

}  // namespace Platform
