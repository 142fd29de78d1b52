// A bonus item on the spawn ring: the player or a shot picks it up, which sends its touch
// functions (score, power-ups, kill-all and the like), shows the pick-up effect and removes it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "shooter/types/touch_function.h"

namespace Platform {
class AnimationClip;
class AudioClip;
}  // namespace Platform

namespace Vexmoor {

class VexItem : public Platform::Component {
    POCKET_COMPONENT(VexItem)
public:
    Platform::ObjectRef thisTransform;
    std::vector<Types::TouchFunction> touchFunctions;  // sent on pick-up, in list order
    Platform::ObjectRef pickupEffect;
    Platform::AnimationClip* spawnAnimation = nullptr;
    Platform::AnimationClip* idleAnimation = nullptr;
    Platform::AudioClip* soundPickup = nullptr;
    std::string soundSourceTag = "Sound";
    Platform::ObjectRef soundSource;

    // Plays `firstAnimation` (if set) to its end, then cross-fades to `defaultAnimation`.
    Platform::Routine PlayAnimation(Platform::AnimationClip* firstAnimation, Platform::AnimationClip* defaultAnimation);
    // PlayAnimation as a named message reaches it: the clips by their names, "first,default"
    // (or "first default"); a name the object's animation lacks counts as no clip.
    Platform::Routine PlayAnimationNamed(std::string clipNames);

    void Start() override;
    void OnTriggerEnter(Platform::GameObject& other) override;

    static void Describe(Platform::ClassBuilder<VexItem>& b);

private:
    bool pickedUp_ = false;  // the player and a shot touching it in one step collect it once
};

}  // namespace Vexmoor
