// Two chores every shooter component does the same way: making sure its object's clip animation
// knows a clip by the clip's own name, and playing a sound once on a found sound source.
#pragma once

#include <string_view>
#include <utility>

#include "platform/core/handle.h"

namespace Platform {
class Animation;
class AnimationClip;
class AudioClip;
}  // namespace Platform

namespace Vexmoor {

// Adds `clip` to `animation` under its own name unless a clip of that name is there (either may
// be null: then nothing happens).
void RegisterClip(Platform::Animation* animation, Platform::AnimationClip* clip);
// The clips a named message names, "first,default" or "first default", looked up on
// `animation`; a missing name, an unknown one or a missing animation gives none.
using ClipPair = std::pair<Platform::AnimationClip*, Platform::AnimationClip*>;
ClipPair ClipsNamed(const Platform::Animation* animation, std::string_view names);
// Plays `clip` once on the audio source of `source`, on top of what it plays (skipped when
// either is missing).
void PlayOnce(const Platform::ObjectRef& source, Platform::AudioClip* clip);

}  // namespace Vexmoor
