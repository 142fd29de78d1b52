/*
 * Shakes the main camera by placing it, frame by frame, at a resting position plus a random
 * offset. Start runs Begin, which records the resting position and the authored strength and
 * length, then may wait and fire the first shake. StartShake copies those records back into the
 * working values, and Update wears them down until the time runs out.
 */
#include "coinchase/pel_shake_camera.h"

#include <cmath>

#include "coinchase/coinchase_keys.h"
#include "platform/camera/camera.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Pelbrook {

using namespace Platform;

void PelShakeCamera::Describe(ClassBuilder<PelShakeCamera>& b) {
    b.Field("cameraObject", &PelShakeCamera::cameraObject);
    b.Field("cameraOrigin", &PelShakeCamera::cameraOrigin);
    b.Field("strength", &PelShakeCamera::strength);
    b.Field("strengthDefault", &PelShakeCamera::strengthDefault);
    b.Field("decay", &PelShakeCamera::decay);
    b.Field("shakeTime", &PelShakeCamera::shakeTime);
    b.Field("shakeTimeDefault", &PelShakeCamera::shakeTimeDefault);
    b.Field("playOnAwake", &PelShakeCamera::playOnAwake);
    b.Field("delay", &PelShakeCamera::delay);
    b.Field("isShaking", &PelShakeCamera::isShaking);
    b.Op("StartShake", &PelShakeCamera::StartShake);
    b.Op("WaitASec", &PelShakeCamera::WaitASec);
}

namespace {
// A draw in -limit..limit (limit taken as its size).
float Jitter(float limit) { return Random::Range(-std::fabs(limit), std::fabs(limit)); }
}  // namespace

void PelShakeCamera::Start() { StartRoutine(Begin(), Name("Begin")); }

Routine PelShakeCamera::Begin() {
    if (!cameraObject)
        if (GameObject* tagged = gameObject().world().FindWithTag(Name(Keys::kMainCameraTag))) cameraObject = tagged;
    if (GameObject* camera = cameraObject.Get()) cameraOrigin = camera->position();
    // Must be taken before the first shake, because StartShake restores from these copies what
    // Update has used up.
    strengthDefault = strength;
    shakeTimeDefault = shakeTime;
    if (!playOnAwake) co_return;
    co_await WaitASec(delay);
    StartShake();
}

Routine PelShakeCamera::WaitASec(float time) {
    // A negative, NaN or infinite time becomes 0, so a bad delay cannot hold the routine for ever.
    co_await WaitForSeconds(std::isfinite(time) && time > 0 ? time : 0.0f);
}

void PelShakeCamera::StartShake() {
    isShaking = true;
    strength = strengthDefault;
    shakeTime = shakeTimeDefault;
}

void PelShakeCamera::Update() {
    if (!isShaking) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    GameObject& view = camera->gameObject();
    if (shakeTime > 0) {
        shakeTime -= Time::deltaTime();
        // Offsets start from the fixed origin, not the current position, so they never add up to a
        // drift.
        view.SetPosition(cameraOrigin + Vec3(Jitter(strength.x), Jitter(strength.y), Jitter(strength.z)));
        // Applied per frame, not per second: at 0.8 a strength of 1 goes 0.8, 0.64, 0.512, so a
        // higher frame rate fades sooner.
        strength *= decay;
    } else if (view.position() != cameraOrigin) {  // lands exactly on the resting position
        shakeTime = 0;
        view.SetPosition(cameraOrigin);
        isShaking = false;
    }
}

}  // namespace Pelbrook
