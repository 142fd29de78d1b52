#include "platform/audio/audio_system.h"

#include "platform/audio/audio_source.h"

namespace Platform {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
}

AudioSystem::~AudioSystem() {
    // Sources normally go with the world before the systems; any left over forget this one.
    for (AudioSource* s : sounding_) {
        s->soundingIndex_ = -1;
        s->system_ = nullptr;
    }
}

AudioSystem* AudioSystem::Current() {
    return Engine::HasCurrent() ? Engine::Current().Find<AudioSystem>() : nullptr;
}

void AudioSystem::AfterUpdate(float) { Advance(Time::unscaledDeltaTime()); }

void AudioSystem::Advance(double seconds) {
    // Walk backwards: a source that falls silent is swapped out with the last one.
    for (std::size_t i = sounding_.size(); i-- > 0;) {
        AudioSource* s = sounding_[i];
        if (!s->Advance(seconds)) Remove(*s);
    }
    backend_->Advance(seconds);
}

void AudioSystem::Add(AudioSource& source) {
    source.soundingIndex_ = std::int32_t(sounding_.size());
    sounding_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    const std::int32_t i = source.soundingIndex_;
    if (i < 0) return;
    AudioSource* last = sounding_.back();
    sounding_[std::size_t(i)] = last;
    last->soundingIndex_ = i;
    sounding_.pop_back();
    source.soundingIndex_ = -1;
}

}  // namespace Platform
