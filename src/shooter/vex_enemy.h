// An enemy: created on the spawn ring facing the player, it plays its spawn clip, then walks
// straight ahead. Shots hurt it; touching the player hurts the player and makes the enemy die
// half a second later. Every death counts a kill for the round and pays the enemy's bonus.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
class AnimationClip;
class AudioClip;
class ParticleSystem;
}  // namespace Platform

namespace Vexmoor {

class VexGameController;

class VexEnemy : public Platform::Component {
    POCKET_COMPONENT(VexEnemy)
public:
    Platform::ObjectRef thisTransform;
    // Shared by all enemies; found by the first enemy whose start sees none.
    static Platform::Ref<VexGameController> gameController;
    int health = 3;
    int healthMax = 0;
    int damage = 1;      // taken from the player on contact
    float hurtTime = 1;  // seconds of the hurt clip before walking on
    int bonus = 10;
    Platform::Ref<Platform::ParticleSystem> lowHealthEffect;
    Platform::ObjectRef deathEffect;
    float moveSpeed = 1;
    // Shared by all enemies: a factor on walking and on the move clip's speed.
    static float speedMultiplier;
    Platform::AnimationClip* spawnAnimation = nullptr;
    Platform::AnimationClip* hurtAnimation = nullptr;
    Platform::AnimationClip* moveAnimation = nullptr;
    Platform::AnimationClip* attackAnimation = nullptr;
    Platform::AudioClip* soundHitTarget = nullptr;
    Platform::AudioClip* soundHurt = nullptr;
    std::string soundSourceTag = "Sound";
    Platform::ObjectRef soundSource;
    bool isSpawning = true;  // no walking until the spawn clip has played

    // Takes the round's walking speed; the move clip plays faster for faster enemies.
    void SetSpeed(float setValue);
    // Sets the shared speed factor (this enemy's move clip follows at once, others at SetSpeed).
    void SetSpeedMultiplier(float setValue);
    // Adds to the health; dies at 0; a loss plays the hurt clip for hurtTime seconds.
    Platform::Routine ChangeHealth(int changeValue);
    // Plays `firstAnimation` to its end, then cross-fades to `defaultAnimation`.
    Platform::Routine PlayAnimation(Platform::AnimationClip* firstAnimation, Platform::AnimationClip* defaultAnimation);
    // PlayAnimation as a named message reaches it: the clips by their names, "first,default"
    // (or "first default"); a name the object's animation lacks counts as no clip.
    Platform::Routine PlayAnimationNamed(std::string clipNames);
    // Death effect, a kill and the bonus at the controller, removal. An enemy dies once, however
    // many lethal hits reach it before its object is gone.
    void Die();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Platform::GameObject& other) override;

    static void Describe(Platform::ClassBuilder<VexEnemy>& b);

private:
    Platform::Routine DieAfter(float seconds);
    void SetMoveClipSpeed();

    bool died_ = false;
};

}  // namespace Vexmoor
