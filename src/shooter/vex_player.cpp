/*
 * Drives the player's unit: it turns towards a target, fires shots, takes damage and dies.
 * SetTarget only stores the aim; Update does the turning over the following frames and, if the
 * controller asks for it, calls Shoot when the aim is reached. Shoot is limited by the countdown
 * that Update runs down. ChangeHealth redraws the health icons and starts Die at 0, which tells
 * the controller that the game is over before the unit is removed.
 */
#include "shooter/vex_player.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animation.h"
#include "platform/core/log.h"
#include "platform/core/saturate.h"
#include "platform/core/time.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "shooter/clip_and_sound.h"
#include "shooter/controller/vex_game_controller.h"
#include "shooter/vex_shot.h"
#include "shooter/vex_keys.h"

namespace Vexmoor {

using namespace Platform;

// The operation names are part of the contract with other classes: an enemy's contact sends
// "ChangeHealth", and ChangeHealth itself starts "Die" by name.
void VexPlayer::Describe(ClassBuilder<VexPlayer>& b) {
    b.Field("playerName", &VexPlayer::playerName);
    b.Field("thisTransform", &VexPlayer::thisTransform);
    b.Field("targetPosition", &VexPlayer::targetPosition);
    b.Field("gameController", &VexPlayer::gameController);
    b.Field("shotObject", &VexPlayer::shotObject);
    b.Field("shotSource", &VexPlayer::shotSource);
    b.Field("shootEffect", &VexPlayer::shootEffect);
    b.Field("fireRate", &VexPlayer::fireRate);
    b.Field("fireRateCount", &VexPlayer::fireRateCount);
    b.Field("rotateSpeed", &VexPlayer::rotateSpeed);
    b.Field("isRotating", &VexPlayer::isRotating);
    b.Field("isDead", &VexPlayer::isDead);
    b.Field("health", &VexPlayer::health);
    b.Field("healthMax", &VexPlayer::healthMax);
    b.Field("lowHealthEffect", &VexPlayer::lowHealthEffect);
    b.Field("deathEffect", &VexPlayer::deathEffect);
    b.Field("spawnAnimation", &VexPlayer::spawnAnimation);
    b.Field("idleAnimation", &VexPlayer::idleAnimation);
    b.Field("dieAnimation", &VexPlayer::dieAnimation);
    b.Field("soundDie", &VexPlayer::soundDie);
    b.Field("soundSourceTag", &VexPlayer::soundSourceTag);
    b.Field("soundSource", &VexPlayer::soundSource);
    b.Field("health_Pref", &VexPlayer::health_Pref);
    b.Field("shotDamage_Pref", &VexPlayer::shotDamage_Pref);
    b.Field("fireRate_Pref", &VexPlayer::fireRate_Pref);
    b.Op("SetTarget", &VexPlayer::SetTarget);
    b.Op("Shoot", &VexPlayer::Shoot);
    b.Op("ChangeHealth", &VexPlayer::ChangeHealth);
    b.Op("Die", &VexPlayer::Die);
}

namespace {
const Color kHealthFull{1, 1, 1, 1};
const Color kHealthLost{0.5f, 0.5f, 0.5f, 1};
// The health row shows at most this many icons: one per point of an absurd health would fill
// memory before the screen.
constexpr int kMaxHealthIcons = 100;
}  // namespace

void VexPlayer::Start() {
    thisTransform = gameObject().ref();
    if (!gameController) gameController = gameObject().world().FindObjectOfType<VexGameController>();
    Animation* animation = GetComponent<Animation>();
    RegisterClip(animation, spawnAnimation);
    RegisterClip(animation, idleAnimation);
    RegisterClip(animation, dieAnimation);
    if (GameObject* found = gameObject().world().FindWithTag(Name(soundSourceTag))) soundSource = found;
    // The health held at this moment becomes the maximum, so any upgrade has to be in it before
    // Start runs.
    healthMax = health;
    if (gameController && gameController->healthCanvas) {
        GameObject& canvas = *gameController->healthCanvas;
        if (healthMax > kMaxHealthIcons)
            Log::Warning("Health " + std::to_string(healthMax) + " of " + gameObject().Path() + " is shown with " +
                         std::to_string(kMaxHealthIcons) + " icons");
        // The existing icon counts as the first, so a health of 3 adds two copies and a health of
        // 1 adds none.
        if (GameObject* icon = canvas.Find(Keys::kHealthIcon))
            for (int i = 1; i < std::min(healthMax, kMaxHealthIcons); ++i) {
                GameObject& copy = gameObject().world().Instantiate(*icon, &canvas);
                copy.SetLocalScale(Vec3(1));
            }
    }
    // Comes after the icons are made, so that this change of 0 colours the whole row and sets the
    // low-health effect.
    StartRoutine(Name("ChangeHealth"), Arg(0));
}

void VexPlayer::Update() {
    const float dt = Time::deltaTime();
    // Idle starts only when nothing else is playing, so it never cuts another clip short.
    if (idleAnimation)
        if (Animation* animation = GetComponent<Animation>(); animation && !animation->isPlaying())
            animation->Play(idleAnimation->name);

    if (isRotating) {
        GameObject& self = gameObject();
        const Vec3 toTarget = targetPosition - self.position();
        const float distance = glm::length(toTarget);
        if (distance < 1e-5f) {
            isRotating = false;  // standing on the target: no direction to face
        } else {
            const Vec3 facing = self.forward();
            const Vec3 wanted = toTarget / distance;
            // Rounding can push the dot product of two unit vectors just past 1, where acos gives
            // NaN; the clamp prevents that.
            const float angleRad = std::acos(std::clamp(glm::dot(facing, wanted), -1.0f, 1.0f));
            const float maxStep = rotateSpeed * dt;
            // The step is in radians while the test is in degrees: the unit stops turning once the
            // angle left is at most rotateSpeed × dt degrees and then snaps onto the target.
            if (glm::degrees(angleRad) > maxStep) {
                Vec3 axis = glm::cross(facing, wanted);
                // The cross product of opposite directions is almost zero and cannot be
                // normalised, so the turn goes round the vertical axis instead.
                if (glm::length(axis) < 1e-6f) axis = Vec3(0, 1, 0);  // facing straight away
                // The smaller value prevents overshooting. With rotateSpeed 10 and frames of 0.02
                // s the step is 0.2 rad: a turn of 90° (1.571 rad) takes seven full steps, an
                // eighth of 0.171, and a ninth frame that snaps and may shoot.
                const float step = std::min(maxStep, angleRad);
                self.SetRotation(LookRotation(glm::angleAxis(step, glm::normalize(axis)) * facing));
            } else {
                isRotating = false;
                self.LookAt(targetPosition);
                // A shot refused here because the countdown is still running is dropped, not
                // queued; the player has to aim again.
                if (gameController && gameController->rotateBeforeShooting) Shoot();
            }
        }
    }
    // May end slightly below 0, which Shoot also accepts as ready.
    if (fireRateCount > 0) fireRateCount -= dt;
}

void VexPlayer::SetTarget(Vec3 targetValue) {
    isRotating = true;
    targetPosition = targetValue;
}

void VexPlayer::Shoot() {
    if (isDead || !shotObject || fireRateCount > 0) return;
    const Vec3 from = shotSource ? shotSource->position() : gameObject().position();
    // The shot flies off with the unit's rotation even when shotSource supplies the position.
    const Quat facing = gameObject().rotation();
    GameObject& shot = gameObject().world().Instantiate(shotObject->gameObject(), from, facing);
    if (shootEffect) gameObject().world().Instantiate(*shootEffect, shot.position(), shot.rotation());
    fireRateCount = fireRate;
}

Routine VexPlayer::ChangeHealth(int changeValue) {
    health = SaturatingAdd(health, changeValue);
    if (ParticleSystem* effect = lowHealthEffect.Get()) {
        if (float(healthMax) * 0.3f >= float(health) || health == 1) effect->Play();
        else if (effect->isEmitting()) effect->Stop();
    }
    if (gameController && gameController->healthCanvas) {
        GameObject& canvas = *gameController->healthCanvas;
        // Icons are matched to health by child order: with 2 of 3 points left, children 0 and 1
        // are bright and child 2 is grey. A child without an image still uses up its index.
        for (int i = 0; i < canvas.childCount(); ++i)
            if (GameObject* icon = canvas.GetChild(i))
                if (Image* image = icon->GetComponent<Image>()) image->color = i < health ? kHealthFull : kHealthLost;
    }
    if (health <= 0) StartRoutine(Name("Die"));
    co_return;
}

Routine VexPlayer::Die() {
    if (isDead) co_return;
    // Set before the first wait, so a further lethal hit during the die clip ends at the check
    // above and cannot report a second game over.
    isDead = true;
    // Sent before the clip is awaited, so the controller hears of the death at once and not after
    // the animation.
    if (gameController) gameController->gameObject().SendMessage(Name("GameOver"), 1.5f);
    PlayOnce(soundSource, soundDie);
    if (Animation* animation = GetComponent<Animation>(); animation && dieAnimation) {
        animation->Play(dieAnimation->name);
        co_await WaitForSeconds(dieAnimation->length());
    }
    // Without a die clip there is no wait, and the effect and removal follow immediately.
    if (deathEffect) gameObject().world().Instantiate(*deathEffect, gameObject().position(), Quat(1, 0, 0, 0));
    gameObject().world().Destroy(gameObject());
}

}  // namespace Vexmoor
