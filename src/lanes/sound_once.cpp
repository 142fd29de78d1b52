/*
 * Looks up the tagged object at each call, so no reference to it can go stale, and plays the clip
 * there.
 */
#include "lanes/sound_once.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace Dunmarra {

void PlayOnTagged(Platform::World& world, const std::string& tag, Platform::AudioClip* clip) {
    if (tag.empty() || !clip) return;
    Platform::GameObject* tagged = world.FindWithTag(Platform::Name(tag));
    if (!tagged) return;
    if (auto* source = tagged->GetComponent<Platform::AudioSource>()) source->PlayOneShot(clip);
}

}  // namespace Dunmarra
