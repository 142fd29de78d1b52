// Scene tuning for the garden's camera: it looks down at the lawn from a set point and, in narrow
// (portrait) windows, widens its view until the lawn's width fits. It changes only the field of
// view, never the position, so the camera shake moves it freely.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Scenes {

class GardenCamera : public Platform::Component {
    POCKET_COMPONENT(GardenCamera)
public:
    Platform::Vec3 focus{0};
    Platform::Vec3 offset{0, 13, -9};  // from the focus
    float fieldOfView = 50;            // vertical, on a wide window
    float fitHalfWidth = 8;            // world units either side of the focus that must show

    void Awake() override;
    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<GardenCamera>& b) {
        b.Field("focus", &GardenCamera::focus);
        b.Field("offset", &GardenCamera::offset);
        b.Field("fieldOfView", &GardenCamera::fieldOfView);
        b.Field("fitHalfWidth", &GardenCamera::fitHalfWidth);
    }

private:
    void Fit();
};

}  // namespace Scenes
