// Design: the voices sit in a SlotTable, one slot per mixer channel (slot index = channel + 1);
// a voice id carries its channel (low 8 bits) and its slot's generation, so an id whose sound
// has ended and whose channel now plays something else is recognised and ignored. A voice whose
// channel has fallen silent is released before a new one starts. Each voice owns the chunk it plays; chunks point into converted sample buffers shared with
// a cache keyed by (clip, pitch), so a sound played again is not converted again. A loop that
// starts part-way plays a rotated copy of the buffer (the rest of the clip, then its start), which
// the mixer can loop as a whole. Buffers and chunks are freed only once their channel has stopped.
// With a 16-bit device the converted samples sit in the master bus's headroom and the bus (on the
// mixer's thread, after every mix) gives the sum its level back through its limiter.
#include "platform/backend/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <list>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/master_bus.h"
#include "platform/core/log.h"
#include "platform/core/slot_table.h"

namespace Platform {
namespace {

constexpr int kChannels = 32;
constexpr std::size_t kCacheBytes = std::size_t(64) << 20;

using Pcm = std::vector<Uint8>;

class SdlAudioBackend final : public AudioBackend {
public:
    SdlAudioBackend(int frequency, Uint16 format, int channels)
        : frequency_(frequency), format_(format), channels_(channels),
          frameBytes_(SDL_AUDIO_BITSIZE(format) / 8 * channels), bus_(frequency) {
        voices_.Reserve(kChannels);
        if (format_ == AUDIO_S16SYS) Mix_SetPostMix(&SdlAudioBackend::AfterMix, this);
    }

    ~SdlAudioBackend() override {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        for (std::uint32_t index : voices_.live()) FreeChunk(voices_[index]);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Start(const AudioClip& clip, double offset, float pitch, float volume, bool loop) override {
        if (!(pitch > 0.01f) || clip.samples().empty()) return 0;
        std::shared_ptr<const Pcm> pcm = Converted(clip, pitch);
        if (!pcm || pcm->empty()) return 0;
        const double deviceSeconds = std::max(offset, 0.0) / (double(PitchKey(pitch)) / 100);
        std::size_t at = std::size_t(deviceSeconds * frequency_) * std::size_t(frameBytes_);
        if (at >= pcm->size()) {
            if (!loop) return 0;
            at %= pcm->size();
        }
        Pcm rotated;
        const Uint8* data = pcm->data() + at;
        std::size_t bytes = pcm->size() - at;
        if (loop && at > 0) {
            rotated.reserve(pcm->size());
            rotated.insert(rotated.end(), pcm->begin() + std::ptrdiff_t(at), pcm->end());
            rotated.insert(rotated.end(), pcm->begin(), pcm->begin() + std::ptrdiff_t(at));
            data = rotated.data();
            bytes = rotated.size();
        }
        ReleaseEnded();
        if (voices_.size() >= std::size_t(kChannels)) {
            if (!warnedBusy_) {
                warnedBusy_ = true;
                Log::Warning("All " + std::to_string(kChannels) + " sound channels are busy; a sound was skipped");
            }
            return 0;
        }
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(data), Uint32(bytes));
        if (!chunk) return 0;
        const SlotHandle handle = voices_.Acquire();
        const int channel = int(handle.index) - 1;
        // The volume first, so the voice never sounds at the channel's previous volume.
        Mix_Volume(channel, MixVolume(volume));
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            Mix_FreeChunk(chunk);
            voices_.Release(handle.index);
            return 0;
        }
        Slot& slot = voices_[handle.index];
        slot.chunk = chunk;
        slot.pcm = std::move(pcm);
        slot.rotated = std::move(rotated);
        // The generation's low 24 bits, never 0, so no voice id is 0.
        slot.voice = (Voice(handle.generation % 0xffffff + 1) << 8) | Voice(channel);
        return slot.voice;
    }

    void Stop(Voice voice) override {
        if (Slot* s = Find(voice)) {
            Mix_HaltChannel(Channel(voice));
            FreeChunk(*s);
            voices_.Release(std::uint32_t(Channel(voice) + 1));
        }
    }

    void SetPaused(Voice voice, bool paused) override {
        if (!Find(voice)) return;
        if (paused)
            Mix_Pause(Channel(voice));
        else
            Mix_Resume(Channel(voice));
    }

    void SetVolume(Voice voice, float volume) override {
        if (Find(voice)) Mix_Volume(Channel(voice), MixVolume(volume));
    }

    bool audible() const override { return true; }

private:
    struct Slot {
        Voice voice = 0;
        Mix_Chunk* chunk = nullptr;
        std::shared_ptr<const Pcm> pcm;
        Pcm rotated;
    };
    struct CacheKey {
        std::uint64_t clip;
        int pitch;
        bool operator==(const CacheKey&) const = default;
    };
    struct CacheKeyHash {
        std::size_t operator()(const CacheKey& k) const { return std::hash<std::uint64_t>()(k.clip * 1000003u + unsigned(k.pitch)); }
    };
    struct CacheEntry {
        std::shared_ptr<const Pcm> pcm;
        std::list<CacheKey>::iterator age;
    };

    static void AfterMix(void* self, Uint8* stream, int bytes) {
        auto& backend = *static_cast<SdlAudioBackend*>(self);
        backend.bus_.Process(std::span<std::int16_t>(reinterpret_cast<std::int16_t*>(stream), std::size_t(bytes) / 2),
                             backend.channels_);
    }

    static int Channel(Voice v) { return int(v & 0xff); }
    static int MixVolume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
    // Pitches are kept to hundredths, so a pitch that wobbles does not convert the clip anew.
    static int PitchKey(float pitch) { return std::max(1, int(std::lround(pitch * 100))); }

    // Frees the voices whose channel is neither playing nor paused: their sound has ended, so
    // the mixer no longer reads their chunk.
    void ReleaseEnded() {
        for (std::size_t i = voices_.size(); i-- > 0;) {
            const std::uint32_t index = voices_.live()[i];
            if (Mix_Playing(int(index) - 1)) continue;
            FreeChunk(voices_[index]);
            voices_.Release(index);
        }
    }

    Slot* Find(Voice voice) {
        if (!voice) return nullptr;
        const std::uint32_t index = std::uint32_t(Channel(voice) + 1);
        if (!voices_.IsLive(index)) return nullptr;
        Slot& s = voices_[index];
        return s.voice == voice ? &s : nullptr;
    }

    static void FreeChunk(Slot& s) {
        if (s.chunk) Mix_FreeChunk(s.chunk);  // a quick-loaded chunk frees only itself
        s = Slot();
    }

    std::shared_ptr<const Pcm> Converted(const AudioClip& clip, float pitch) {
        const CacheKey key{clip.serial(), PitchKey(pitch)};
        if (auto it = cache_.find(key); it != cache_.end()) {
            ages_.splice(ages_.begin(), ages_, it->second.age);
            return it->second.pcm;
        }
        const int sourceRate = std::max(1, int(std::lround(double(clip.frequency()) * key.pitch / 100)));
        SDL_AudioStream* stream =
            SDL_NewAudioStream(AUDIO_S16SYS, Uint8(clip.channels()), sourceRate, format_, Uint8(channels_), frequency_);
        if (!stream) {
            Log::Warning(std::string("Cannot convert sound \"") + clip.name + "\": " + SDL_GetError());
            return nullptr;
        }
        const auto& samples = clip.samples();
        auto pcm = std::make_shared<Pcm>();
        if (SDL_AudioStreamPut(stream, samples.data(), int(samples.size() * sizeof(std::int16_t))) == 0 &&
            SDL_AudioStreamFlush(stream) == 0) {
            pcm->resize(std::size_t(SDL_AudioStreamAvailable(stream)));
            const int got = SDL_AudioStreamGet(stream, pcm->data(), int(pcm->size()));
            pcm->resize(got > 0 ? std::size_t(got) - std::size_t(got) % std::size_t(frameBytes_) : 0);
            if (format_ == AUDIO_S16SYS)
                MasterBus::IntoHeadroom(std::span<std::int16_t>(reinterpret_cast<std::int16_t*>(pcm->data()), pcm->size() / 2));
        }
        SDL_FreeAudioStream(stream);
        ages_.push_front(key);
        cache_.emplace(key, CacheEntry{pcm, ages_.begin()});
        cachedBytes_ += pcm->size();
        // Forget the longest-unused conversions; voices still playing keep their buffers alive.
        while (cachedBytes_ > kCacheBytes && ages_.size() > 1) {
            auto old = cache_.find(ages_.back());
            cachedBytes_ -= old->second.pcm->size();
            cache_.erase(old);
            ages_.pop_back();
        }
        return pcm;
    }

    int frequency_;
    Uint16 format_;
    int channels_;
    int frameBytes_;
    MasterBus bus_;  // touched only on the mixer's thread once the device runs
    SlotTable<Slot> voices_;
    bool warnedBusy_ = false;
    std::unordered_map<CacheKey, CacheEntry, CacheKeyHash> cache_;
    std::list<CacheKey> ages_;  // most recently used first
    std::size_t cachedBytes_ = 0;
};

// Sends standard error to the null device for its lifetime (nothing else writes meanwhile).
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlAudioBackend() {
    std::string problem;
    {
        // The sound library underneath writes its own lines to standard error while it looks
        // for a device; a machine without one gets our single warning below instead.
        const QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            problem = SDL_GetError();
        } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            problem = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!problem.empty()) {
        Log::Warning("No audio device (" + problem + "); sound is off");
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::make_unique<SdlAudioBackend>(frequency, format, channels);
}

}  // namespace Platform
