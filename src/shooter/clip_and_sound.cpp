/*
 * Looks up, registers and plays clips for other components, passing quietly over whatever is
 * missing.
 */
#include "shooter/clip_and_sound.h"

#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"

namespace Vexmoor {

void RegisterClip(Platform::Animation* animation, Platform::AnimationClip* clip) {
    if (animation && clip && !animation->GetClip(clip->name)) animation->AddClip(clip, clip->name);
}

ClipPair ClipsNamed(const Platform::Animation* animation, std::string_view names) {
    // Either a comma or a space ends the first name.
    const std::size_t cut = names.find_first_of(", ");
    const std::string_view first = names.substr(0, cut);
    // For "walk, idle" the cut is at 4, the rest is " idle", and the loop strips it to "idle"; a
    // single name leaves the second empty, which finds no clip.
    std::string_view second = cut == std::string_view::npos ? std::string_view() : names.substr(cut + 1);
    while (!second.empty() && (second.front() == ' ' || second.front() == ',')) second.remove_prefix(1);
    auto find = [&](std::string_view name) -> Platform::AnimationClip* {
        return animation && !name.empty() ? animation->GetClip(name) : nullptr;
    };
    return {find(first), find(second)};
}

void PlayOnce(const Platform::ObjectRef& source, Platform::AudioClip* clip) {
    if (!source || !clip) return;
    if (auto* audio = source->GetComponent<Platform::AudioSource>()) audio->PlayOneShot(clip);
}

}  // namespace Vexmoor
