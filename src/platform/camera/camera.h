// Cameras: how the world is seen, and the conversions between world, viewport and screen
// points. Screen points are window pixels with the origin at the bottom left (Screen gives the
// size); viewport points run 0..1 across the window. The z of a screen or viewport point is the
// distance in front of the camera in world units.
//
// A camera looks along its object's forward (+z) with its up (+y); the object's scale is not
// used. The view matrix follows the OpenGL convention (the camera looks down -z of view space)
// and so mirrors the world's z: triangles wound counter-clockwise in world axes appear clockwise.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ray.h"

namespace Platform {

class Camera : public Component {
    POCKET_COMPONENT(Camera)
public:
    bool orthographic = false;
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float orthographicSize = 5;  // half the view's height in world units
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    float depth = 0;  // cameras draw in rising depth

    // The enabled camera on the first active object tagged "MainCamera", or nullptr.
    static Camera* main();
    // Every enabled camera on an active object, in the order they draw (rising depth).
    static void AllCameras(std::vector<Camera*>& out);

    float aspect() const;  // window width over height
    // World to view space (OpenGL convention).
    Mat4 worldToCameraMatrix() const;
    // View to clip space for the current window size (OpenGL clip space, z in -1..1).
    Mat4 projectionMatrix() const;

    // The ray from the camera through a screen point (its z is ignored); it starts on the near
    // plane.
    Ray ScreenPointToRay(Vec3 screenPoint) const;
    Ray ScreenPointToRay(Vec2 screenPoint) const { return ScreenPointToRay(Vec3(screenPoint, 0)); }
    Ray ViewportPointToRay(Vec3 viewportPoint) const;
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
    Vec3 WorldToViewportPoint(Vec3 worldPoint) const;
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
    Vec3 ViewportToScreenPoint(Vec3 viewportPoint) const;
    Vec3 ScreenToViewportPoint(Vec3 screenPoint) const;

    static void Describe(ClassBuilder<Camera>& b) {
        b.Field("orthographic", &Camera::orthographic);
        b.Field("fieldOfView", &Camera::fieldOfView);
        b.Field("nearClipPlane", &Camera::nearClipPlane);
        b.Field("farClipPlane", &Camera::farClipPlane);
        b.Field("orthographicSize", &Camera::orthographicSize);
        b.Field("backgroundColor", &Camera::backgroundColor);
        b.Field("depth", &Camera::depth);
    }

private:
    // Half the view's width and height at distance 1 (perspective) or in world units
    // (orthographic).
    Vec2 HalfExtent() const;
    // A point in the camera's own axes (x right, y up, z forward) from a viewport point.
    Vec3 ViewportToLocal(Vec3 viewportPoint) const;
};

}  // namespace Platform
