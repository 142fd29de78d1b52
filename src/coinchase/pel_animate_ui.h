// Plays a screen element's intro clip in real time, sampled by hand, so that it runs at normal
// speed while the game is paused (time scale 0); it plays again whenever the element shows.
// The intro clip is the element's animation's default clip.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
class Animation;
class AnimationClip;
}  // namespace Platform

namespace Pelbrook {

class PelAnimateUI : public Platform::Component {
    POCKET_COMPONENT(PelAnimateUI)
public:
    float currentTime = 0;   // real time of the latest step
    float previousTime = 0;  // real time of the step before
    float deltaTime = 0;     // real time between the two
    Platform::AnimationClip* introAnimation = nullptr;  // without it the component does nothing
    Platform::Ref<Platform::Animation> animationObject;  // this object's, found at creation
    float animationTime = 0;
    bool isAnimating = false;
    bool playOnEnabled = true;

    // Plays the intro from its start.
    void PlayAnimation();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Describe(Platform::ClassBuilder<PelAnimateUI>& b);
};

}  // namespace Pelbrook
