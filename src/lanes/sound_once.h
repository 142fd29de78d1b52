// Playing a clip once on the audio source of the object with a tag, on top of what it plays, as
// every lane component does for its sounds.
#pragma once

#include <string>

namespace Platform {
class AudioClip;
class World;
}  // namespace Platform

namespace Dunmarra {

// Skipped when the tag is empty, the clip missing, or no tagged object has an audio source.
void PlayOnTagged(Platform::World& world, const std::string& tag, Platform::AudioClip* clip);

}  // namespace Dunmarra
