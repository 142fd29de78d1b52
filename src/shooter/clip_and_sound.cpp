#include "shooter/clip_and_sound.h"

#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"

namespace Vexmoor {

void RegisterClip(Platform::Animation* animation, Platform::AnimationClip* clip) {
    if (animation && clip && !animation->GetClip(clip->name)) animation->AddClip(clip, clip->name);
}

void PlayOnce(const Platform::ObjectRef& source, Platform::AudioClip* clip) {
    if (!source || !clip) return;
    if (auto* audio = source->GetComponent<Platform::AudioSource>()) audio->PlayOneShot(clip);
}

}  // namespace Vexmoor
