// Gives a model a life of its own: an intro clip, then an idle clip, then, after random pauses,
// random clips from a list, one after the other for as long as the object lives.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Platform {
class AnimationClip;
}

namespace Pelbrook {

class PelIdleAnimation : public Platform::Component {
    POCKET_COMPONENT(PelIdleAnimation)
public:
    Platform::AnimationClip* firstAnimation = nullptr;  // the intro, played once
    Platform::AnimationClip* idleAnimation = nullptr;
    std::vector<Platform::AnimationClip*> randomAnimations;
    Platform::Vec2 randomAnimationDelay{3, 10};  // least and most seconds before each random clip
    float animationDelay = 0;                    // the pause drawn last

    // The intro, then the idle clip, then the chain of random clips.
    Platform::Routine IntroAnimation();
    // One pause and one random clip; then the next of the chain.
    Platform::Routine RandomAnimation();

    void Start() override;

    static void Describe(Platform::ClassBuilder<PelIdleAnimation>& b) {
        b.Field("firstAnimation", &PelIdleAnimation::firstAnimation);
        b.Field("idleAnimation", &PelIdleAnimation::idleAnimation);
        b.Field("randomAnimations", &PelIdleAnimation::randomAnimations);
        b.Field("randomAnimationDelay", &PelIdleAnimation::randomAnimationDelay);
        b.Field("animationDelay", &PelIdleAnimation::animationDelay);
        b.Op("IntroAnimation", &PelIdleAnimation::IntroAnimation);
        b.Op("RandomAnimation", &PelIdleAnimation::RandomAnimation);
    }
};

}  // namespace Pelbrook
