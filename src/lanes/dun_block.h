// A block: when an object with the touch tag enters its trigger volume, it sends its touch
// functions (a named message each, to a tagged object or back to the toucher), plays its hit
// clip and sound, and may remove itself after a number of touches, leaving an effect. This is
// how obstacles push back, traffic and water kill, coins pay, logs carry and power-ups start.
#pragma once

#include <string>
#include <vector>

#include "lanes/types/touch_function.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
class AnimationClip;
class AudioClip;
}  // namespace Platform

namespace Dunmarra {

class DunBlock : public Platform::Component {
    POCKET_COMPONENT(DunBlock)
public:
    std::string touchTargetTag = "Player";
    std::vector<Types::TouchFunction> touchFunctions;
    int removeAfterTouches = 0;  // touches left before removal; 0 or less: never
    bool isRemovable = false;
    Platform::AnimationClip* hitAnimation = nullptr;
    Platform::AudioClip* soundHit = nullptr;
    std::string soundSourceTag = "GameController";
    Platform::ObjectRef deathEffect;  // copied where the block was when it removes itself

    void Start() override;
    void OnTriggerEnter(Platform::GameObject& other) override;

    static void Describe(Platform::ClassBuilder<DunBlock>& b);

private:
    Platform::Name touchTag_;
    bool started_ = false;
};

// A marker a scene may put on objects; nothing reads it.
class DunPlatform : public Platform::Component {
    POCKET_COMPONENT(DunPlatform)
public:
    static void Describe(Platform::ClassBuilder<DunPlatform>&) {}
};

}  // namespace Dunmarra
