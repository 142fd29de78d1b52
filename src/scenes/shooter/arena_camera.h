// Scene tuning for the arena's camera: it looks at the arena's middle from a set direction and
// backs off on narrow (portrait) windows until the arena's width fits, so the ring where enemies
// appear stays in view at any window shape.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Scenes {

class ArenaCamera : public Platform::Component {
    POCKET_COMPONENT(ArenaCamera)
public:
    Platform::Vec3 focus{0};            // the point kept in the middle of the view
    Platform::Vec3 offset{0, 19, -12.5f};  // from the focus, on a wide window
    float fitHalfWidth = 11;            // world units either side of the focus that must show

    void Awake() override { Place(); }
    void LateUpdate() override { Place(); }

    static void Describe(Platform::ClassBuilder<ArenaCamera>& b) {
        b.Field("focus", &ArenaCamera::focus);
        b.Field("offset", &ArenaCamera::offset);
        b.Field("fitHalfWidth", &ArenaCamera::fitHalfWidth);
    }

private:
    void Place() {
        const Platform::Camera* camera = GetComponent<Platform::Camera>();
        if (!camera) return;
        const float distance = glm::length(offset);
        const float halfWidth = distance * std::tan(glm::radians(camera->fieldOfView) * 0.5f) * camera->aspect();
        const float backOff = std::max(1.0f, fitHalfWidth / std::max(halfWidth, 1e-3f));
        gameObject().SetPosition(focus + offset * backOff);
        gameObject().LookAt(focus);
    }
};

}  // namespace Scenes
