/*
 * Builds the lane game's short animations from keys, each registered with Resources under its own
 * path. The keys address a child by name, "Text" for PopupRise and "Model" for the others, so the
 * animated object needs a child so named. Hop, CoinGain and Spawn end at full size, ready for play
 * to go on, while PopupRise and Flatten end faded or shrunk, just before their effects are
 * removed.
 */
#include "scenes/lanes/lane_clips.h"

#include "platform/animation/animation_clip.h"
#include "platform/resources/resources.h"

namespace Scenes::LaneClips {

using namespace Platform;

namespace {
template <class Fill>
AnimationClip& Clip(const char* key, Fill&& fill) {
    return Resources::Make<AnimationClip>(key, std::forward<Fill>(fill));
}
}  // namespace

// The second squash, at 0.88, comes just before the landing at 1, where the last keys restore the
// rest pose. Played at speed 5, the whole arc takes 0.2 seconds.
AnimationClip& Hop() {
    return Clip("lanes/Hop", [](AnimationClip& c) {
        c.wrapMode = WrapMode::Once;
        c.PositionKeys("Model").Key(0, Vec3(0)).Key(0.5f, Vec3(0, 0.42f, 0)).Key(1, Vec3(0)).Smooth();
        c.ScaleKeys("Model")
            .Key(0, Vec3(1.2f, 0.72f, 1.2f))
            .Key(0.2f, Vec3(0.84f, 1.25f, 0.84f))
            .Key(0.6f, Vec3(0.95f, 1.08f, 0.95f))
            .Key(0.88f, Vec3(1.16f, 0.8f, 1.16f))
            .Key(1, Vec3(1))
            .Smooth();
    });
}

AnimationClip& CoinGain() {
    return Clip("lanes/CoinGain", [](AnimationClip& c) {
        c.ScaleKeys("Model").Key(0, Vec3(1)).Key(0.1f, Vec3(1.3f)).Key(0.3f, Vec3(1)).Smooth();
    });
}

AnimationClip& Spawn() {
    return Clip("lanes/Spawn", [](AnimationClip& c) {
        c.ScaleKeys("Model").Key(0, Vec3(0.1f)).Key(0.22f, Vec3(1.25f)).Key(0.4f, Vec3(1)).Smooth();
        c.PositionKeys("Model").Key(0, Vec3(0, 0.8f, 0)).Key(0.25f, Vec3(0)).Key(0.4f, Vec3(0));
        c.RotationKeys("Model").Key(0, Vec3(0, 180, 0)).Key(0.4f, Vec3(0, 360, 0)).Smooth();
    });
}

AnimationClip& Dance() {
    return Clip("lanes/Dance", [](AnimationClip& c) {
        c.wrapMode = WrapMode::Loop;
        c.PositionKeys("Model").Key(0, Vec3(0)).Key(0.2f, Vec3(0, 0.5f, 0)).Key(0.4f, Vec3(0)).Key(0.6f, Vec3(0, 0.3f, 0))
            .Key(0.8f, Vec3(0)).Smooth();
        // Ending at 360 rather than 0 keeps the model from spinning back during the second jump,
        // and the loop's restart at 0 faces the same way.
        c.RotationKeys("Model").Key(0, Vec3(0)).Key(0.4f, Vec3(0, 360, 0)).Key(0.6f, Vec3(0, 360, 12))
            .Key(0.8f, Vec3(0, 360, 0)).Smooth();
        c.ScaleKeys("Model").Key(0, Vec3(1.15f, 0.8f, 1.15f)).Key(0.2f, Vec3(0.9f, 1.2f, 0.9f)).Key(0.4f, Vec3(1.15f, 0.8f, 1.15f))
            .Key(0.8f, Vec3(1)).Smooth();
    });
}

AnimationClip& Blink() {
    return Clip("lanes/Blink", [](AnimationClip& c) {
        c.wrapMode = WrapMode::Loop;
        // These keys set the lamp's actual size, from 0.24 up to 0.36 and back, hence the shared
        // constant.
        c.ScaleKeys("Model").Key(0, Vec3(kLampSize)).Key(0.2f, Vec3(kLampSize * 1.5f)).Key(0.4f, Vec3(kLampSize));
        c.ColorKeys("Model").Key(0, Color{1, 0.15f, 0.1f, 1}).Key(0.2f, Color{1, 0.9f, 0.6f, 1}).Key(0.4f, Color{1, 0.15f, 0.1f, 1});
    });
}

AnimationClip& PopupRise() {
    return Clip("lanes/PopupRise", [](AnimationClip& c) {
        // The first height matches where CoinPop places its text.
        c.PositionKeys("Text").Key(0, Vec3(0, 0.8f, 0)).Key(0.7f, Vec3(0, 1.9f, 0)).Smooth();
        c.ScaleKeys("Text").Key(0, Vec3(0.4f)).Key(0.15f, Vec3(1.2f)).Key(0.7f, Vec3(0.8f)).Smooth();
        c.ColorKeys("Text").Key(0, Color{1, 0.9f, 0.3f, 1}).Key(0.45f, Color{1, 0.9f, 0.3f, 1}).Key(0.7f, Color{1, 0.9f, 0.3f, 0});
    });
}

AnimationClip& Flatten() {
    return Clip("lanes/Flatten", [](AnimationClip& c) {
        c.ScaleKeys("Model").Key(0, Vec3(1)).Key(0.08f, Vec3(1.5f, 0.08f, 1.5f)).Key(1.2f, Vec3(1.5f, 0.08f, 1.5f))
            .Key(1.5f, Vec3(0.01f));
    });
}

}  // namespace Scenes::LaneClips
