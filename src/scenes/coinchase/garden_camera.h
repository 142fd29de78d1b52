// Scene tuning for the garden's camera: it looks down at the lawn from a set direction (a steeper
// one in a portrait window, where the lawn's width is what limits it) and comes as near as it can
// while the whole lawn and its fence show, a margin inside the window's edges (ViewFit). It is
// placed again only when the window's shape changes, and then tells the camera shake where the
// camera rests.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Scenes {

class GardenCamera : public Platform::Component {
    POCKET_COMPONENT(GardenCamera)
public:
    Platform::Vec3 focus{0};
    Platform::Vec3 offset{0, 13, -9};          // from the focus, the direction of the view
    Platform::Vec3 portraitOffset{0, 16, -5};  // the same in a portrait window
    float fieldOfView = 34;                    // vertical
    Platform::Vec2 lawnMin{-6, -4}, lawnMax{6, 4};  // the lawn's corners on the ground (x, z)
    float fenceHeight = 0.7f;                  // the fence's top must show too
    float margin = 0.03f;                      // of the window's width and height, kept clear
    float topMargin = 0.03f;                   // of the height along the top, under the display

    void Awake() override { Fit(); }
    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<GardenCamera>& b) {
        b.Field("focus", &GardenCamera::focus);
        b.Field("offset", &GardenCamera::offset);
        b.Field("portraitOffset", &GardenCamera::portraitOffset);
        b.Field("fieldOfView", &GardenCamera::fieldOfView);
        b.Field("lawnMin", &GardenCamera::lawnMin);
        b.Field("lawnMax", &GardenCamera::lawnMax);
        b.Field("fenceHeight", &GardenCamera::fenceHeight);
        b.Field("margin", &GardenCamera::margin);
        b.Field("topMargin", &GardenCamera::topMargin);
    }

private:
    void Fit();
    int fittedWidth_ = 0, fittedHeight_ = 0;
};

}  // namespace Scenes
