// Timed removal: an object that lives a set time, its farewell clip filling the last part of it,
// and leaves an effect where it was. Each game carries its own copy of this family.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
class AnimationClip;
}

namespace Vexmoor {

// The shooter's copy.
class VexRemoveAfterTime : public Platform::Component {
    POCKET_COMPONENT(VexRemoveAfterTime)
public:
    float removeAfterTime = 10.0f;                      // seconds, farewell clip included
    Platform::AnimationClip* removeAnimation = nullptr;  // played before the removal
    Platform::ObjectRef removeEffect;                   // created where the object was

    void Start() override;

    static void Describe(Platform::ClassBuilder<VexRemoveAfterTime>& b);
};

}  // namespace Vexmoor

namespace Pelbrook {

// The coin-chase game's copy; it behaves as the shooter's (items blink out with it).
class PelRemoveAfterTime : public Platform::Component {
    POCKET_COMPONENT(PelRemoveAfterTime)
public:
    float removeAfterTime = 10.0f;
    Platform::AnimationClip* removeAnimation = nullptr;
    Platform::ObjectRef removeEffect;

    void Start() override;

    static void Describe(Platform::ClassBuilder<PelRemoveAfterTime>& b);
};

}  // namespace Pelbrook
