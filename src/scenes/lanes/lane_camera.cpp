/*
 * Holds the view on its focus, jolts it when Shake is called, and turns text to match the camera.
 * Each LateUpdate runs the jolt down and then has Place set position and aim afresh, so a shake
 * leaves no lasting drift.
 */
#include "scenes/lanes/lane_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/core/time.h"

namespace Scenes {

using namespace Platform;

void LaneCamera::Shake(float strength) {
    if (std::isfinite(strength)) shake = std::clamp(shake + strength, 0.0f, 1.5f);
}

void LaneCamera::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    clock_ += dt;
    shake = std::max(0.0f, shake - dt * 1.8f);
    Place();
}

void LaneCamera::Place() {
    const Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    const float distance = glm::length(offset);
    const float tangent = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    // The narrower of the two view extents at the focus has to hold the strip's width.
    const float halfExtent = distance * tangent * std::min(camera->aspect(), 1.0f);
    // With a 40 degree view and a window half as wide as it is high, the default offset shows 13.3
    // * 0.364 * 0.5 = 2.4 units to a side, so the camera stands 5.5 / 2.4 = 2.3 times as far off.
    const float backOff = std::max(1.0f, fitHalfWidth / std::max(halfExtent, 1e-3f));
    const Vec3 jolt = shake > 0 ? Vec3(std::sin(clock_ * 53.0f), std::sin(clock_ * 41.0f + 1.3f) * 0.5f,
                                       std::sin(clock_ * 47.0f + 2.1f)) * shake
                                : Vec3(0);
    GameObject& self = gameObject();
    self.SetLocalPosition(focus + offset * backOff + jolt);
    const GameObject* holder = self.parent();
    // LookAt needs the focus in world space; the position above is local to the holder.
    const Vec3 target = holder ? holder->TransformPoint(focus) : focus;
    self.LookAt(target + jolt * 0.5f);
}

void ShakeOnStart::Start() {
    if (Camera* camera = Camera::main())
        if (auto* view = camera->gameObject().GetComponent<LaneCamera>()) view->Shake(strength);
}

void FaceCamera::LateUpdate() {
    if (const Camera* camera = Camera::main()) gameObject().SetRotation(camera->gameObject().rotation());
}

}  // namespace Scenes
