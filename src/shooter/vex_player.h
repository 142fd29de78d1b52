// The player's unit: stands where it was placed, turns towards a target point at its turning
// speed, fires shots along its facing at its fire rate, shows its health as a row of icons and
// dies at 0 health, which ends the game.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Platform {
class AnimationClip;
class AudioClip;
class ParticleSystem;
}  // namespace Platform

namespace Vexmoor {

class VexGameController;
class VexShot;

class VexPlayer : public Platform::Component {
    POCKET_COMPONENT(VexPlayer)
public:
    std::string playerName;
    Platform::ObjectRef thisTransform;
    Platform::Vec3 targetPosition{0};
    Platform::Ref<VexGameController> gameController;
    Platform::Ref<VexShot> shotObject;  // the shot template
    Platform::ObjectRef shotSource;     // where shots leave; none: the player's position
    Platform::ObjectRef shootEffect;    // muzzle effect template
    float fireRate = 0.2f;              // least seconds between two shots
    float fireRateCount = 0;
    float rotateSpeed = 10;             // radians per second
    bool isRotating = false;
    bool isDead = false;
    int health = 3;
    int healthMax = 0;
    Platform::Ref<Platform::ParticleSystem> lowHealthEffect;
    Platform::ObjectRef deathEffect;
    Platform::AnimationClip* spawnAnimation = nullptr;
    Platform::AnimationClip* idleAnimation = nullptr;
    Platform::AnimationClip* dieAnimation = nullptr;
    Platform::AudioClip* soundDie = nullptr;
    std::string soundSourceTag = "GameController";
    Platform::ObjectRef soundSource;
    std::string health_Pref;
    std::string shotDamage_Pref;
    std::string fireRate_Pref;

    // Turns towards `targetValue` from the next frame on.
    void SetTarget(Platform::Vec3 targetValue);
    // Fires one shot, unless dead, without a shot template, or before the fire rate allows.
    void Shoot();
    // Adds to the health (unclamped), repaints the icons and the low-health effect; dies at 0.
    Platform::Routine ChangeHealth(int changeValue);
    // Ends the game once: game over, death sound and clip, death effect, removal.
    Platform::Routine Die();

    void Start() override;
    void Update() override;

    static void Describe(Platform::ClassBuilder<VexPlayer>& b);
};

}  // namespace Vexmoor
