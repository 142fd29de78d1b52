// An enemy of the coin-chase game. It rises out of the ground (its state machine's "Spawn"
// state, during which it neither moves nor reacts), then wanders across the play area from one
// random point to the next, always walking forward and turning slowly, so it walks in arcs and
// never hunts the character. A touch by the character runs its touch functions (typically the
// character's `Die`), unless the character is a killer: then the enemy dies instead.
#pragma once

#include <string>
#include <vector>

#include "coinchase/types/touch_function.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Platform {
class Animator;
class AudioClip;
}  // namespace Platform

namespace Pelbrook {

class PelEnemy : public Platform::Component {
    POCKET_COMPONENT(PelEnemy)
public:
    Platform::Rect gameAreaLimits{0, 0, 0, 0};  // edges, as the controller's
    Platform::Ref<Platform::Animator> animatorObject;  // "Spawn" state; float "Speed"
    float changeTargetTime = 5;                        // seconds on one wander point
    float changeTargetTimeCount = 0;
    Platform::Vec3 targetPosition{0};
    float moveSpeed = 1;
    std::string touchTargetTag = "Player";
    std::vector<Types::TouchFunction> touchFunctions;
    Platform::AudioClip* soundHitTarget = nullptr;
    std::string soundSourceTag = "GameController";
    Platform::ObjectRef soundSource;
    bool isSpawning = true;
    bool isDead = false;
    Platform::ObjectRef dieParticle;  // template copied where the enemy dies

    // Takes the play area in which it picks its wander points (ignored unless every edge is a number).
    void SetGameAreaLimits(Platform::Rect setValue);
    // Leaves its effect, removes itself and frees its slot at the controller a few seconds later.
    Platform::Routine Die();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Platform::GameObject& other) override;

    static void Describe(Platform::ClassBuilder<PelEnemy>& b);

private:
    Platform::Vec3 RandomPoint() const;
};

}  // namespace Pelbrook
