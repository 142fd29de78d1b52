// The playback state of one clip on an Animation component, reached by the clip's name: where it
// is, how fast it runs (negative: backwards), how much it counts in the blend and on which layer.
// Scripts change these fields directly; the next evaluation uses them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace Platform {

class AnimationState {
public:
    AnimationState(std::string stateName, AnimationClip* stateClip, WrapMode mode)
        : name(std::move(stateName)), clip(stateClip), wrapMode(mode) {}

    std::string name;
    AnimationClip* clip;
    float speed = 1;      // playback speed; negative plays backwards
    float time = 0;       // seconds; may run past the length for looping modes
    float weight = 0;     // share in the blend, 0..1
    int layer = 0;        // higher layers blend over the pose of lower ones by their weight
    bool enabled = false;  // playing
    WrapMode wrapMode;    // the clip's at first; Default: the component's

    float length() const { return clip ? clip->length() : 0.0f; }
    float normalizedTime() const;
    void SetNormalizedTime(float t) { time = t * length(); }

private:
    friend class Animation;
    std::vector<std::uint16_t> channels_;  // the blender channel of each of the clip's tracks
    float fadeTarget_ = 0;
    float fadeRate_ = 0;  // weight per second; 0: no fade running
    bool stopAfterFade_ = false;
};

}  // namespace Platform
