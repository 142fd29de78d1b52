// Mixes the poses of several clips, each with a weight, into an object's transforms and colours.
//
// Design: each distinct (child path, property) that any bound clip animates is one channel. A frame
// starts with Begin, which finds each channel's object once (children by path, then by reference
// for the rest of the frame); Accumulate adds one clip sampled at a time with a weight, reading a
// channel's current value when a clip first touches it; Apply writes every channel that received
// weight. Weights that sum below 1 keep the rest of the current value, so a
// clip fading in eases from the pose the object has; rotations blend as quaternions. Nothing
// allocates after the clips are bound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace Platform {

class AnimatedColor;
class GameObject;

class PoseBlender {
public:
    // The channel of each of the clip's tracks, made on first sight of a (path, property).
    std::vector<std::uint16_t> Bind(const AnimationClip& clip);
    // Forgets the objects channels were found on (a copied component animates its own copy).
    void Unbind();

    void Begin(GameObject& root);
    void Accumulate(const AnimationClip& clip, const std::vector<std::uint16_t>& channels, float time, float weight);
    void Apply();

private:
    struct Channel {
        std::string path;
        AnimatedProperty property = AnimatedProperty::Position;
        ObjectRef target;
        GameObject* object = nullptr;    // `target` as found by Begin, for this frame's blend
        AnimatedColor* color = nullptr;  // lives as long as `target`
        bool resolved = false;
        bool baseRead = false;  // `base` holds the object's value for this frame's blend
        bool partialRotation = false;  // some clip keys only some Euler angles: the others come from the object
        float weight = 0;
        Vec4 base{0};
        Vec4 sum{0};
        Quat baseRotation{1, 0, 0, 0};
        Quat rotation{1, 0, 0, 0};
    };
    void Resolve(Channel& c, GameObject& root);
    static void ReadBase(Channel& c);
    std::vector<Channel> channels_;
};

}  // namespace Platform
