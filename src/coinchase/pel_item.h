// A collectable of the coin-chase game (a coin, a gem, a power-up): it pops in, idles, and when
// the character picks it up it runs its touch functions once, shows its pick-up effect, plays
// its sound and, unless told otherwise, removes itself.
#pragma once

#include <string>
#include <vector>

#include "coinchase/types/touch_function.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
class AnimationClip;
class AudioClip;
}  // namespace Platform

namespace Pelbrook {

class PelItem : public Platform::Component {
    POCKET_COMPONENT(PelItem)
public:
    std::string touchTargetTag = "Player";
    std::vector<Types::TouchFunction> touchFunctions;  // run on pick-up, in list order
    Platform::ObjectRef pickupEffect;                  // optional template
    bool removeOnPickup = true;
    bool isPickedUp = false;  // later touches are ignored
    Platform::AnimationClip* spawnAnimation = nullptr;
    Platform::AnimationClip* idleAnimation = nullptr;
    Platform::AudioClip* soundPickup = nullptr;
    std::string soundSourceTag = "GameController";
    Platform::ObjectRef soundSource;

    // Plays `firstAnimation` (if set) to its end, then cross-fades to `defaultAnimation`.
    Platform::Routine PlayAnimation(Platform::AnimationClip* firstAnimation, Platform::AnimationClip* defaultAnimation);

    void Start() override;
    void OnTriggerEnter(Platform::GameObject& other) override;

    // PlayAnimation takes two clips, which no message carries: the set-up alone starts it.
    static void Describe(Platform::ClassBuilder<PelItem>& b);
};

}  // namespace Pelbrook
