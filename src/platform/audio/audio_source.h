// A point that plays sound: one clip of its own (with volume, pitch and loop) and any number of
// one-shot sounds on top of it. Time runs with the frame's unscaled time (sound keeps playing
// while the game is paused) multiplied by the pitch; a clip that does not loop stops at its end
// and its time returns to 0, a looping one wraps around. The audio system advances sources after
// Update; with no audio system installed a source keeps its state but its time stands still.
//
// Fields are the author's and may be changed at any time: a new `volume`, `pitch` or `loop`
// applies from the next frame, a new `clip` stops the one that played.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"

namespace Platform {

class AudioSystem;

class AudioSource : public Component {
    POCKET_COMPONENT(AudioSource)
public:
    AudioClip* clip = nullptr;
    float volume = 1;        // 0..1
    float pitch = 1;         // playback speed, 0..3; 0 holds the sound where it is
    bool loop = false;
    bool playOnAwake = true;  // play `clip` whenever the source becomes active
    bool mute = false;

    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // Plays `clip`: from the start if it was playing already, else from `time` (0 after Stop or
    // the clip's end). Nothing happens without a clip.
    void Play();
    // Stops the clip and every one-shot sound; time returns to 0.
    void Stop();
    // Holds the clip and the one-shot sounds where they are; UnPause goes on from there.
    void Pause();
    void UnPause();
    // Plays `sound` once on top of whatever this source plays, at volume × volumeScale.
    void PlayOneShot(AudioClip* sound, float volumeScale = 1);

    // The clip is playing (not paused, not ended); one-shot sounds do not count.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Position in the clip, seconds. Setting it (clamped to the clip) moves a playing clip there,
    // or is where the next Play starts.
    float time() const;
    void SetTime(float seconds);
    // One-shot sounds still sounding.
    int oneShotCount() const { return int(oneShots_.size()); }

    // Advances by `seconds` of unscaled time; false once nothing sounds any more (the audio system).
    bool Advance(double seconds);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(ClassBuilder<AudioSource>& b) {
        b.EngineComponent();
        b.Field("clip", &AudioSource::clip);
        b.Field("volume", &AudioSource::volume);
        b.Field("pitch", &AudioSource::pitch);
        b.Field("loop", &AudioSource::loop);
        b.Field("playOnAwake", &AudioSource::playOnAwake);
        b.Field("mute", &AudioSource::mute);
        b.Field("time", &AudioSource::time_);
        b.Field("isPlaying", &AudioSource::isPlaying_);
        b.Op("Play", &AudioSource::Play);
        b.Op("Stop", &AudioSource::Stop);
        b.Op("Pause", &AudioSource::Pause);
        b.Op("UnPause", &AudioSource::UnPause);
    }

private:
    friend class AudioSystem;
    struct OneShot {
        AudioClip* clip;
        double time;
        float volumeScale;
        AudioBackend::Voice voice;
        float appliedVolume;
        float appliedPitch;
    };

    AudioSystem* System();
    AudioBackend* Backend();
    float EffectivePitch() const;
    float EffectiveVolume() const;
    void StartVoice();
    void StopVoice();
    void SyncVoice();
    void EndClip();
    void Refresh();  // keeps isPlaying_ and the system's list of sounding sources up to date

    bool playing_ = false;
    bool paused_ = false;
    bool isPlaying_ = false;   // mirror of isPlaying() for queries
    float time_ = 0;           // mirror of the position for queries
    double position_ = 0;      // seconds into timeClip_
    AudioClip* timeClip_ = nullptr;  // the clip `position_` belongs to
    AudioBackend::Voice voice_ = 0;
    float appliedVolume_ = -1, appliedPitch_ = -1;
    bool appliedLoop_ = false;
    std::vector<OneShot> oneShots_;
    AudioSystem* system_ = nullptr;
    std::int32_t soundingIndex_ = -1;  // place in the system's list
};

}  // namespace Platform
