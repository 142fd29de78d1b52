/*
 * Aims the camera once in Awake, then refits its field of view in each LateUpdate, so a changed
 * window shape is followed.
 */
#include "scenes/coinchase/garden_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/core/game_object.h"

namespace Scenes {

using namespace Platform;

namespace {
constexpr float kWidestView = 105;  // degrees: beyond this the picture bends too much
}

void GardenCamera::Awake() {
    gameObject().SetPosition(focus + offset);
    gameObject().LookAt(focus);
    Fit();
}

void GardenCamera::LateUpdate() { Fit(); }

void GardenCamera::Fit() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    const float distance = glm::length(offset);
    const float aspect = std::max(camera->aspect(), 0.1f);
    // With the default offset (length 15.8) and half width 8, aspect 0.5 needs about 91 degrees;
    // aspect 1.6 needs 35 and is raised to fieldOfView, 50.
    const float needed = glm::degrees(2 * std::atan(fitHalfWidth / (distance * aspect)));
    camera->fieldOfView = std::clamp(needed, fieldOfView, kWidestView);
}

}  // namespace Scenes
