/*
 * Runs a source's timeline in position_ and in each one-shot's time, and makes the backend's
 * voices follow it. Play, Stop, Pause and the others change the state and then call Refresh, which
 * enters the source in the audio system's list or takes it out. The system calls Advance on listed
 * sources to move time, end finished sounds and pass on changed fields. The applied values record
 * what a voice was last started or set with, so the backend hears only of differences.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"

namespace Platform {
namespace {

constexpr float kMaxPitch = 3;

// A non-finite value falls to the lower bound, so a NaN volume is silent and a NaN pitch holds the
// sound still.
float Sanitize(float v, float lo, float hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : lo; }

}  // namespace

// Only the author's fields are copied. Voices and the place in the system's list belong to the
// original; with copies of them, two sources would stop the same voice and remove the same list
// entry.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      mute(other.mute) {}

AudioSource::~AudioSource() {
    if (AudioBackend* b = Backend()) {
        b->Stop(voice_);
        for (const OneShot& s : oneShots_) b->Stop(s.voice);
    }
    // The system's list holds raw pointers, so the source must leave it before its memory goes.
    if (system_ && soundingIndex_ >= 0) system_->Remove(*this);
}

AudioSystem* AudioSource::System() {
    if (!system_) system_ = AudioSystem::Current();
    return system_;
}

// Reads only the cached system and never looks one up, so it gives nullptr until System() has
// found one.
AudioBackend* AudioSource::Backend() { return system_ ? &system_->backend() : nullptr; }

float AudioSource::EffectivePitch() const { return Sanitize(pitch, 0, kMaxPitch); }

float AudioSource::EffectiveVolume() const {
    return mute ? 0.0f : Sanitize(volume, 0, 1) * AudioListener::volume() * AudioListener::ducking();
}

float AudioSource::time() const { return clip && clip == timeClip_ ? float(position_) : 0.0f; }

void AudioSource::SetTime(float seconds) {
    const float length = clip ? clip->length() : 0.0f;
    if (clip != timeClip_) {
        // Ending the old clip clears playing_, so StartVoice below cannot run on a clip that was
        // swapped or set to null.
        if (playing_) EndClip();
        timeClip_ = clip;
    }
    position_ = Sanitize(seconds, 0, length);
    if (playing_ && !paused_) StartVoice();
    Refresh();
}

void AudioSource::Play() {
    if (!clip) return;
    // A clip paused at 3 s goes on from 3 s, while one already playing, finished or newly assigned
    // starts from 0.
    if (clip != timeClip_ || (playing_ && !paused_) || position_ >= clip->length()) position_ = 0;
    timeClip_ = clip;
    playing_ = true;
    paused_ = false;
    // One paused_ flag covers the clip and the one-shots, so clearing it has to release the
    // one-shot voices too.
    for (OneShot& s : oneShots_)
        if (AudioBackend* b = Backend()) b->SetPaused(s.voice, false);
    // Must come before StartVoice and Refresh, which both do nothing while system_ is null.
    System();
    StartVoice();
    Refresh();
}

void AudioSource::Stop() {
    EndClip();
    if (AudioBackend* b = Backend())
        for (const OneShot& s : oneShots_) b->Stop(s.voice);
    oneShots_.clear();
    paused_ = false;
    Refresh();
}

void AudioSource::Pause() {
    if (paused_ || (!playing_ && oneShots_.empty())) return;
    paused_ = true;
    if (AudioBackend* b = Backend()) {
        b->SetPaused(voice_, true);
        for (const OneShot& s : oneShots_) b->SetPaused(s.voice, true);
    }
    Refresh();
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (AudioBackend* b = Backend()) {
        b->SetPaused(voice_, false);
        for (const OneShot& s : oneShots_) b->SetPaused(s.voice, false);
    }
    Refresh();
}

void AudioSource::PlayOneShot(AudioClip* sound, float volumeScale) {
    if (!sound) return;
    const float scale = Sanitize(volumeScale, 0, 1);
    const float v = EffectiveVolume() * scale;
    const float p = EffectivePitch();
    AudioBackend* b = System() ? Backend() : nullptr;
    // The one-shot is recorded even when the voice is 0, so its time runs and it ends on schedule
    // without a device.
    const AudioBackend::Voice voice = b ? b->Start(*sound, 0, p, v, false) : 0;
    if (b && paused_) b->SetPaused(voice, true);
    oneShots_.push_back({sound, 0, scale, voice, v, p});
    Refresh();
}

void AudioSource::StartVoice() {
    AudioBackend* b = Backend();
    if (!b) return;
    // The old voice is stopped first, or it would go on sounding with nothing left to refer to it.
    b->Stop(voice_);
    appliedVolume_ = EffectiveVolume();
    appliedPitch_ = EffectivePitch();
    appliedLoop_ = loop;
    voice_ = b->Start(*clip, position_, appliedPitch_, appliedVolume_, appliedLoop_);
}

void AudioSource::StopVoice() {
    if (AudioBackend* b = Backend()) b->Stop(voice_);
    voice_ = 0;
}

void AudioSource::EndClip() {
    StopVoice();
    playing_ = false;
    position_ = 0;
}

// Pitch and loop are fixed when a voice starts, so changing them restarts it at position_; volume
// changes in place. Advance moves position_ first, so a restart picks up at the current time.
void AudioSource::SyncVoice() {
    if (!playing_ || paused_) return;
    if (EffectivePitch() != appliedPitch_ || loop != appliedLoop_) {
        StartVoice();
        return;
    }
    const float v = EffectiveVolume();
    if (v != appliedVolume_) {
        appliedVolume_ = v;
        if (AudioBackend* b = Backend()) b->SetVolume(voice_, v);
    }
}

bool AudioSource::Advance(double seconds) {
    // Past this check a playing source has a non-null clip that position_ belongs to, which the
    // code below relies on. Advance leaves the system's list alone; its false result tells the
    // system to remove the source.
    if (playing_ && clip != timeClip_) EndClip();
    if (!paused_) {
        const float p = EffectivePitch();
        if (playing_) {
            const double length = clip->length();
            position_ += seconds * p;
            if (position_ >= length) {
                // Keeps the overshoot: at 2.15 s in a 2 s clip the loop goes on from 0.15 s. A
                // loop of zero length ends instead, as fmod by 0 gives NaN.
                if (loop && length > 0)
                    position_ = std::fmod(position_, length);
                else
                    EndClip();
            }
            SyncVoice();
        }
        AudioBackend* b = Backend();
        const float v = EffectiveVolume();
        // Going backwards lets a finished entry be replaced by the last one, which has already
        // been advanced this frame.
        for (std::size_t i = oneShots_.size(); i-- > 0;) {
            OneShot& s = oneShots_[i];
            s.time += seconds * p;
            if (s.time >= s.clip->length()) {
                if (b) b->Stop(s.voice);
                oneShots_[i] = oneShots_.back();
                oneShots_.pop_back();
                continue;
            }
            if (!b) continue;
            if (p != s.appliedPitch) {
                b->Stop(s.voice);
                s.voice = b->Start(*s.clip, s.time, p, v * s.volumeScale, false);
                s.appliedPitch = p;
                s.appliedVolume = v * s.volumeScale;
            } else if (v * s.volumeScale != s.appliedVolume) {
                s.appliedVolume = v * s.volumeScale;
                b->SetVolume(s.voice, s.appliedVolume);
            }
        }
    }
    isPlaying_ = isPlaying();
    time_ = time();
    return playing_ || !oneShots_.empty();
}

void AudioSource::Refresh() {
    isPlaying_ = isPlaying();
    time_ = time();
    const bool sounding = playing_ || !oneShots_.empty();
    if (!system_) return;
    // The index is negative while the source is unlisted, which keeps repeated calls from adding
    // it twice.
    if (sounding && soundingIndex_ < 0)
        system_->Add(*this);
    else if (!sounding && soundingIndex_ >= 0)
        system_->Remove(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Platform
