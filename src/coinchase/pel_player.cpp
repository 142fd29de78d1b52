/*
 * Walks the character to targetPosition, times its power-ups and reports its death. The setters
 * and Go methods store targets, flags and deadlines; Update moves the character, compares the
 * deadlines with the clock and switches each power-up off again. Size changes run apart in the
 * Rescale routine, while Die sends its message to the object tagged as controller and deactivates
 * the character.
 */
#include "coinchase/pel_player.h"

#include <algorithm>
#include <cmath>

#include "coinchase/coinchase_keys.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace Pelbrook {

using namespace Platform;

void PelPlayer::Describe(ClassBuilder<PelPlayer>& b) {
    b.Field("targetPosition", &PelPlayer::targetPosition);
    b.Field("animatorObject", &PelPlayer::animatorObject);
    b.Field("moveSpeed", &PelPlayer::moveSpeed);
    b.Field("speedMultiplier", &PelPlayer::speedMultiplier);
    b.Field("isDead", &PelPlayer::isDead);
    b.Field("isKiller", &PelPlayer::isKiller);
    b.Field("killerLastTime", &PelPlayer::killerLastTime);
    b.Field("killerT", &PelPlayer::killerT);
    b.Field("isImmortal", &PelPlayer::isImmortal);
    b.Field("immortalLastTime", &PelPlayer::immortalLastTime);
    b.Field("immortalT", &PelPlayer::immortalT);
    b.Field("isTiny", &PelPlayer::isTiny);
    b.Field("tinyLastTime", &PelPlayer::tinyLastTime);
    b.Field("tinyT", &PelPlayer::tinyT);
    b.Field("deathEffect", &PelPlayer::deathEffect);
    b.Field("killerEffect", &PelPlayer::killerEffect);
    b.Field("immortalEffect", &PelPlayer::immortalEffect);
    b.Op("SetTargetPosition", &PelPlayer::SetTargetPosition);
    b.Op("SetSpeedMultiplier", &PelPlayer::SetSpeedMultiplier);
    b.Op("GoImmortal", &PelPlayer::GoImmortal);
    b.Op("GoKiller", &PelPlayer::GoKiller);
    b.Op("GoTiny", &PelPlayer::GoTiny);
    b.Op("Die", &PelPlayer::Die);
    b.Op("Rescale", &PelPlayer::Rescale);
}

namespace {
void Show(const ObjectRef& object, bool show) {
    if (GameObject* o = object.Get()) o->SetActive(show);
}
float Now() { return float(Time::time()); }
constexpr float kLeastScale = 0.05f, kMostScale = 20;
}  // namespace

void PelPlayer::Start() {
    Show(immortalEffect, false);
    Show(killerEffect, false);
}

void PelPlayer::Update() {
    GameObject& self = gameObject();
    const Vec3 at = self.position();
    const float distance = glm::length(targetPosition - at);
    if (Animator* animator = animatorObject.Get()) animator->SetFloat(Keys::kSpeedParameter, distance);
    // Standing on the target there is no direction to face: the character keeps its facing.
    const Vec3 flat(targetPosition.x - at.x, 0, targetPosition.z - at.z);
    if (glm::length(flat) > 1e-4f) self.LookAt(at + flat);
    // MoveTowards stops at the target, so a long frame cannot overshoot. A moveSpeed of 4 with a
    // multiplier of 1.5 covers 0.12 units in a 0.02 s frame.
    self.SetPosition(MoveTowards(at, targetPosition, moveSpeed * speedMultiplier * Time::deltaTime()));

    const float now = Now();
    if (isKiller && now > killerT) {
        isKiller = false;
        Show(killerEffect, false);
    }
    if (isImmortal && now > immortalT) {
        isImmortal = false;
        Show(immortalEffect, false);
    }
    // Unlike the other two, this one has no effect object to hide; the character grows back to a
    // scale of 1, taken as its full size.
    if (isTiny && now > tinyT) {
        isTiny = false;
        StartRoutine(Rescale(1), Name("Rescale"));
    }
}

void PelPlayer::SetTargetPosition(Vec3 targetValue) {
    // A point that is no point would carry the character, and its trigger volume, off the world.
    if (std::isfinite(targetValue.x) && std::isfinite(targetValue.y) && std::isfinite(targetValue.z))
        targetPosition = targetValue;
}

void PelPlayer::SetSpeedMultiplier(float setValue) {
    if (!std::isfinite(setValue)) return;
    speedMultiplier = setValue < 0 ? 0 : setValue;  // a negative speed would run from the target
    // The flag follows the multiplier: 1.5 sets it, while 1 or less clears it, so resetting the
    // speed also ends that state.
    if (Animator* animator = animatorObject.Get()) animator->SetBool(Keys::kFlyingParameter, speedMultiplier > 1);
}

void PelPlayer::GoImmortal() {
    isImmortal = true;
    // The deadline is replaced, not added to: with a duration of 5, a pick-up at 10 ends at 15,
    // and another at 12 moves the end to 17. The other Go methods do the same.
    immortalT = Now() + immortalLastTime;
    Show(immortalEffect, true);
}

void PelPlayer::GoKiller() {
    isKiller = true;
    killerT = Now() + killerLastTime;
    Show(killerEffect, true);
}

void PelPlayer::GoTiny() {
    isTiny = true;
    tinyT = Now() + tinyLastTime;
    StartRoutine(Rescale(0.5f), Name("Rescale"));
}

void PelPlayer::Die() {
    if (isImmortal || isDead) return;
    // Set first, so several touches close together report a single game over. Nothing in these
    // methods clears it.
    isDead = true;
    static const Name gameOver("GameOver");
    static const Name controllerTag(Keys::kGameControllerTag);
    GameObject& self = gameObject();
    if (GameObject* controller = self.world().FindWithTag(controllerTag)) controller->SendMessage(gameOver, 1.5f);
    else Log::Error("SendMessage GameOver has no receiver: no object tagged " + controllerTag.str());
    // Spawned as an object of its own, so it does not vanish when the character is deactivated.
    if (GameObject* effect = deathEffect.Get()) self.world().Instantiate(*effect, self.position(), self.rotation());
    self.SetActive(false);
}

Routine PelPlayer::Rescale(float targetScale) {
    // The trigger volume scales with the character: keep it a real, bounded size.
    if (!std::isfinite(targetScale)) co_return;
    targetScale = std::clamp(targetScale, kLeastScale, kMostScale);
    float scaleTime = 1;
    do {
        scaleTime -= Time::deltaTime();
        co_await NextPhysicsStep();
        const float s = gameObject().localScale().x;
        // Each pass closes a share of the remaining gap, 5 times the frame time: from 1 to 0.5 in
        // 0.02 s steps the scale goes to 0.95, then 0.905, and so on.
        gameObject().SetLocalScale(Vec3(s + (targetScale - s) * 5 * Time::deltaTime()));
    } while (scaleTime > 0);
    // The easing only nears the target, so after about a second the exact value is set.
    gameObject().SetLocalScale(Vec3(targetScale));
}

}  // namespace Pelbrook
