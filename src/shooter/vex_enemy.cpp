/*
 * Runs an enemy from spawn to removal. Start records its full health and plays the spawn clip, and
 * Update moves it forward once PlayAnimation has cleared isSpawning. Damage arrives through the
 * named operation ChangeHealth, while contact with a player starts a timed death; both paths end
 * in Die, which reports to the controller shared by all enemies. Messages and routines started by
 * name depend on the strings registered in Describe, so the spellings must match.
 */
#include "shooter/vex_enemy.h"

#include "platform/animation/animation.h"
#include "platform/core/saturate.h"
#include "platform/core/time.h"
#include "platform/render/particle_system.h"
#include "shooter/clip_and_sound.h"
#include "shooter/controller/vex_game_controller.h"
#include "shooter/vex_player.h"

namespace Vexmoor {

using namespace Platform;

Ref<VexGameController> VexEnemy::gameController;
float VexEnemy::speedMultiplier = 1;

void VexEnemy::Describe(ClassBuilder<VexEnemy>& b) {
    b.Field("thisTransform", &VexEnemy::thisTransform);
    b.StaticField("gameController", &VexEnemy::gameController);
    b.Field("health", &VexEnemy::health);
    b.Field("healthMax", &VexEnemy::healthMax);
    b.Field("damage", &VexEnemy::damage);
    b.Field("hurtTime", &VexEnemy::hurtTime);
    b.Field("bonus", &VexEnemy::bonus);
    b.Field("lowHealthEffect", &VexEnemy::lowHealthEffect);
    b.Field("deathEffect", &VexEnemy::deathEffect);
    b.Field("moveSpeed", &VexEnemy::moveSpeed);
    b.StaticField("speedMultiplier", &VexEnemy::speedMultiplier);
    b.Field("spawnAnimation", &VexEnemy::spawnAnimation);
    b.Field("hurtAnimation", &VexEnemy::hurtAnimation);
    b.Field("moveAnimation", &VexEnemy::moveAnimation);
    b.Field("attackAnimation", &VexEnemy::attackAnimation);
    b.Field("soundHitTarget", &VexEnemy::soundHitTarget);
    b.Field("soundHurt", &VexEnemy::soundHurt);
    b.Field("soundSourceTag", &VexEnemy::soundSourceTag);
    b.Field("soundSource", &VexEnemy::soundSource);
    b.Field("isSpawning", &VexEnemy::isSpawning);
    b.Op("SetSpeed", &VexEnemy::SetSpeed);
    b.Op("SetSpeedMultiplier", &VexEnemy::SetSpeedMultiplier);
    b.Op("ChangeHealth", &VexEnemy::ChangeHealth);
    // Messages reach the version that takes clip names; code in this class calls the one that
    // takes clip pointers.
    b.Op("PlayAnimation", &VexEnemy::PlayAnimationNamed);
    b.Op("Die", &VexEnemy::Die);
}

void VexEnemy::Start() {
    thisTransform = gameObject().ref();
    if (!gameController) gameController = gameObject().world().FindObjectOfType<VexGameController>();
    // A tagged object replaces the assigned source; if none is found, the assigned one stays.
    if (GameObject* found = gameObject().world().FindWithTag(Name(soundSourceTag))) soundSource = found;
    Animation* animation = GetComponent<Animation>();
    RegisterClip(animation, spawnAnimation);
    RegisterClip(animation, hurtAnimation);
    RegisterClip(animation, moveAnimation);
    RegisterClip(animation, attackAnimation);
    // Must come before ChangeHealth, which compares health with 30% of this value. The call with 0
    // then sets the low-health effect without playing the hurt clip.
    healthMax = health;
    StartRoutine(Name("ChangeHealth"), Arg(0));
    StartRoutine(PlayAnimation(spawnAnimation, moveAnimation), Name("PlayAnimation"));
}

void VexEnemy::Update() {
    if (isSpawning) return;
    gameObject().Translate(Vec3(0, 0, moveSpeed * speedMultiplier * Time::deltaTime()));
}

void VexEnemy::OnTriggerEnter(GameObject& other) {
    if (!other.GetComponent<VexPlayer>()) return;
    static const Name changeHealth("ChangeHealth");
    other.SendMessage(changeHealth, -damage, SendMode::DontRequireReceiver);
    StartRoutine(PlayAnimation(attackAnimation, moveAnimation), Name("PlayAnimation"));
    PlayOnce(soundSource, soundHitTarget);
    // The enemy keeps walking during the delay and may be shot dead first; a second call to Die
    // returns at once.
    StartRoutine(DieAfter(0.5f), Name("DieAfter"));
}

Routine VexEnemy::DieAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    Die();
}

// At speed 5 and factor 2 the clip runs at 5 × 0.2 × 2 + 1 = 3 times its rate; at speed 0 it still
// runs at 1. Nothing changes while the animation has no state for the clip.
void VexEnemy::SetMoveClipSpeed() {
    if (!moveAnimation) return;
    if (Animation* animation = GetComponent<Animation>())
        if (AnimationState* state = animation->GetState(moveAnimation->name))
            state->speed = moveSpeed * 0.2f * speedMultiplier + 1;
}

void VexEnemy::SetSpeed(float setValue) {
    moveSpeed = setValue;
    SetMoveClipSpeed();
}

void VexEnemy::SetSpeedMultiplier(float setValue) {
    speedMultiplier = setValue;
    SetMoveClipSpeed();
}

Routine VexEnemy::ChangeHealth(int changeValue) {
    // Saturating, so a huge loss stops at the lowest int instead of wrapping round to a positive
    // health.
    health = Platform::SaturatingAdd(health, changeValue);
    if (ParticleSystem* effect = lowHealthEffect.Get()) {
        // With a maximum of 10 the effect plays from 3 down. With a maximum of 3 the limit is 0.9,
        // so the separate test for 1 is what shows it on the last point.
        if (float(healthMax) * 0.3f >= float(health) || health == 1) effect->Play();
        else if (effect->isEmitting()) effect->Stop();
    }
    if (health <= 0) Die();
    if (changeValue >= 0) co_return;
    Animation* animation = GetComponent<Animation>();
    if (animation && hurtAnimation) animation->CrossFade(hurtAnimation->name);
    PlayOnce(soundSource, soundHurt);
    co_await WaitForSeconds(hurtTime);
    if (animation && moveAnimation) animation->CrossFade(moveAnimation->name);
}

Routine VexEnemy::PlayAnimation(AnimationClip* firstAnimation, AnimationClip* defaultAnimation) {
    Animation* animation = GetComponent<Animation>();
    if (!animation) co_return;
    if (firstAnimation) {
        animation->Stop();
        animation->Play(firstAnimation->name);
    }
    co_await WaitForSeconds(firstAnimation ? firstAnimation->length() : 0);
    // An attack clip that ends earlier leaves the flag set. Two null clips compare equal, so an
    // enemy without a spawn clip starts walking after the zero wait.
    if (isSpawning && firstAnimation == spawnAnimation) isSpawning = false;
    if (defaultAnimation) {
        animation->Stop();
        animation->CrossFade(defaultAnimation->name);
    }
}

Routine VexEnemy::PlayAnimationNamed(std::string clipNames) {
    const ClipPair clips = ClipsNamed(GetComponent<Animation>(), clipNames);
    return PlayAnimation(clips.first, clips.second);
}

void VexEnemy::Die() {
    if (died_) return;
    died_ = true;
    if (deathEffect) gameObject().world().Instantiate(*deathEffect, gameObject().position(), Quat(1, 0, 0, 0));
    if (VexGameController* controller = gameController.Get()) {
        controller->killCount = Platform::SaturatingAdd(controller->killCount, 1);
        controller->UpdateKillCount();
        // Paid before Destroy, because the controller is handed this object's handle.
        controller->HitBonus(gameObject().ref());
    }
    gameObject().world().Destroy(gameObject());
}

}  // namespace Vexmoor
