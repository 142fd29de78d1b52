/*
 * Steers an enemy and settles what a touch does. Update holds it still until the spawn state ends,
 * then steps it along its facing, turns that facing a little towards targetPosition and draws a
 * new point when the countdown runs out. OnTriggerEnter either runs the touch functions or,
 * against a killer, starts Die, which destroys the object and has the controller give back its
 * slot. Touches are ignored while isSpawning or isDead is set.
 */
#include "coinchase/pel_enemy.h"

#include <algorithm>
#include <cmath>

#include "coinchase/coinchase_keys.h"
#include "coinchase/controller/pel_game_controller.h"
#include "coinchase/pel_player.h"
#include "coinchase/touch_functions.h"
#include "coinchase/types/game_area.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Pelbrook {

using namespace Platform;

void PelEnemy::Describe(ClassBuilder<PelEnemy>& b) {
    b.Field("gameAreaLimits", &PelEnemy::gameAreaLimits);
    b.Field("animatorObject", &PelEnemy::animatorObject);
    b.Field("changeTargetTime", &PelEnemy::changeTargetTime);
    b.Field("changeTargetTimeCount", &PelEnemy::changeTargetTimeCount);
    b.Field("targetPosition", &PelEnemy::targetPosition);
    b.Field("moveSpeed", &PelEnemy::moveSpeed);
    b.Field("touchTargetTag", &PelEnemy::touchTargetTag);
    b.Field("touchFunctions", &PelEnemy::touchFunctions);
    b.Field("soundHitTarget", &PelEnemy::soundHitTarget);
    b.Field("soundSourceTag", &PelEnemy::soundSourceTag);
    b.Field("soundSource", &PelEnemy::soundSource);
    b.Field("isSpawning", &PelEnemy::isSpawning);
    b.Field("isDead", &PelEnemy::isDead);
    b.Field("dieParticle", &PelEnemy::dieParticle);
    b.Op("SetGameAreaLimits", &PelEnemy::SetGameAreaLimits);
    b.Op("Die", &PelEnemy::Die);
}

namespace {
constexpr float kTurnRate = 0.5f;      // radians per second
constexpr float kArrived = 0.1f;       // closer than this to its point, the enemy stops walking
constexpr float kSlotDelayLeast = 3, kSlotDelayMost = 5;
constexpr float kParticleLife = 1.3f;

// `v` on the ground plane as a unit direction, or `fallback` when it has no length there.
Vec3 Flat(Vec3 v, Vec3 fallback) {
    const Vec3 flat(v.x, 0, v.z);
    const float length = glm::length(flat);
    return length > 1e-5f ? flat / length : fallback;
}

// `facing` turned towards `wanted` by at most `maxRadians`, both flat unit directions.
Vec3 TurnTowards(Vec3 facing, Vec3 wanted, float maxRadians) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives no
    // number, hence the clamp. At 0.5 radians per second and a frame of 0.02 s the limit is 0.01
    // radians, so a half turn takes about 6.3 seconds.
    const float angle = std::acos(std::clamp(glm::dot(facing, wanted), -1.0f, 1.0f));
    if (angle <= maxRadians) return wanted;
    Vec3 axis = glm::cross(facing, wanted);
    axis = glm::length(axis) < 1e-6f ? Vec3(0, 1, 0) : glm::normalize(axis);  // straight behind: turn left
    return glm::normalize(glm::angleAxis(maxRadians, axis) * facing);
}
}  // namespace

void PelEnemy::SetGameAreaLimits(Rect setValue) {
    if (std::isfinite(setValue.x) && std::isfinite(setValue.y) && std::isfinite(setValue.width) &&
        std::isfinite(setValue.height))
        gameAreaLimits = setValue;
}

Vec3 PelEnemy::RandomPoint() const {
    const float x = Random::Range(Types::LeftEdge(gameAreaLimits), Types::RightEdge(gameAreaLimits));
    const float z = Random::Range(Types::BottomEdge(gameAreaLimits), Types::TopEdge(gameAreaLimits));
    return Vec3(x, 0, z);
}

void PelEnemy::Start() {
    if (GameObject* found = gameObject().world().FindWithTag(Name(soundSourceTag))) soundSource = found;
    changeTargetTimeCount = changeTargetTime;
    // Drawn from the limits held now; limits set later count only from the next draw, so they
    // belong before Start.
    targetPosition = RandomPoint();
}

void PelEnemy::Update() {
    Animator* animator = animatorObject.Get();
    // Update only ever clears this flag: without an animator spawning ends on the first update,
    // and a later return to that state does not freeze the enemy again.
    if (isSpawning) {
        if (animator && animator->IsInState(Keys::kSpawnState, 0)) return;
        isSpawning = false;
    }
    GameObject& self = gameObject();
    const float dt = Time::deltaTime();
    const Vec3 at = self.position();
    const Vec3 toTarget = targetPosition - at;
    const float distance = glm::length(toTarget);
    if (animator) animator->SetFloat(Keys::kSpeedParameter, distance);
    const Vec3 facing = Flat(self.forward(), Vec3(0, 0, 1));
    // The step follows the facing, not the line to the point, which bends the path into an arc. An
    // enemy that arrives early stands until the countdown draws the next point.
    if (distance > kArrived) self.SetPosition(at + facing * (moveSpeed * dt));
    // Standing on its point there is no direction to turn to: the enemy keeps its facing.
    const Vec3 wanted = Flat(toTarget, Vec3(0));
    if (wanted != Vec3(0)) self.SetRotation(LookRotation(TurnTowards(facing, wanted, kTurnRate * dt)));
    if (changeTargetTimeCount > 0) {
        changeTargetTimeCount -= dt;
    } else {
        changeTargetTimeCount = changeTargetTime;
        targetPosition = RandomPoint();
    }
}

void PelEnemy::OnTriggerEnter(GameObject& other) {
    if (isDead || isSpawning) return;
    if (other.tag() != Name(touchTargetTag)) return;
    static const Name player(Keys::kPlayerTag);
    if (other.CompareTag(player)) {
        const PelPlayer* character = other.GetComponent<PelPlayer>();
        if (character && character->isKiller) {
            // Set before the routine starts, so another touch can neither start a second death nor
            // run the touch functions.
            isDead = true;
            StartRoutine(Die(), Name("Die"));
        } else {
            RunTouchFunctions(gameObject(), touchFunctions, other);
        }
    }
    if (GameObject* source = soundSource.Get(); source && soundHitTarget)
        if (AudioSource* audio = source->GetComponent<AudioSource>()) audio->PlayOneShot(soundHitTarget);
}

Routine PelEnemy::Die() {
    GameObject& self = gameObject();
    if (self.destroyed()) co_return;  // one death frees one slot
    isDead = true;
    if (GameObject* particle = dieParticle.Get()) {
        GameObject& copy = self.world().Instantiate(*particle, self.position(), self.rotation());
        self.world().Destroy(copy, kParticleLife);
    }
    self.world().Destroy(self);
    // The wait of 3 to 5 seconds runs as the controller's routine, not on this object, which is
    // already being destroyed. After game over DelEnemy starts no such wait.
    if (PelGameController* controller = PelGameController::instance.Get())
        controller->DelEnemy(Random::Range(kSlotDelayLeast, kSlotDelayMost));
}

}  // namespace Pelbrook
