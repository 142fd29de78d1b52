// The lane game's view. The camera sits on a child of the camera holder (which the controller
// moves after the character in x and z) and looks down at a point a little ahead of it, from
// behind and to the right, so that forward (+x) runs up-right on the screen and left (+z)
// up-left, along the swipe diagonals. On narrow (portrait) windows it backs off until the
// strip's width fits. A shake, asked for by deaths, jolts it for a moment.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Scenes {

class LaneCamera : public Platform::Component {
    POCKET_COMPONENT(LaneCamera)
public:
    Platform::Vec3 focus{1.5f, 0, -0.5f};    // from the holder: the point kept in the middle
    Platform::Vec3 offset{-6.2f, 10, -6.2f};  // from the focus, on a wide window
    float fitHalfWidth = 5.5f;               // world units across the view that must show
    float shake = 0;                         // the jolt left, in world units; it dies away

    // Adds a jolt of `strength` world units.
    void Shake(float strength);

    void Awake() override { Place(); }
    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<LaneCamera>& b) {
        b.Field("focus", &LaneCamera::focus);
        b.Field("offset", &LaneCamera::offset);
        b.Field("fitHalfWidth", &LaneCamera::fitHalfWidth);
        b.Field("shake", &LaneCamera::shake);
        b.Op("Shake", &LaneCamera::Shake);
    }

private:
    void Place();
    float clock_ = 0;
};

// On an effect template: its copy shakes the view once, as it appears.
class ShakeOnStart : public Platform::Component {
    POCKET_COMPONENT(ShakeOnStart)
public:
    float strength = 0.3f;

    void Start() override;

    static void Describe(Platform::ClassBuilder<ShakeOnStart>& b) { b.Field("strength", &ShakeOnStart::strength); }
};

// A 3D text that turns to face the main camera every frame, so pop-ups read from any view.
class FaceCamera : public Platform::Component {
    POCKET_COMPONENT(FaceCamera)
public:
    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<FaceCamera>&) {}
};

}  // namespace Scenes
