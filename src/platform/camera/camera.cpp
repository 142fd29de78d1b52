/*
 * Finds the active cameras and converts points between world, viewport and screen. Conversions
 * pass through the camera's own axes, using the object's position and rotation, and share one
 * half-extent, so points, rays and the projection agree on the field of view. Screen variants only
 * scale by the current window size and defer to the viewport ones, so results change when the
 * window is resized.
 */
#include "platform/camera/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/world.h"
#include "platform/input/screen.h"

namespace Platform {
namespace {
const Name kMainCamera("MainCamera");
}

Camera* Camera::main() {
    World& world = World::Current();
    GameObject* first = world.FindWithTag(kMainCamera);
    if (!first) return nullptr;
    if (Camera* c = first->GetComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
    // Rare: the first tagged object has no enabled camera; look at the others.
    static std::vector<GameObject*> tagged;
    // The list is static to reuse its memory, so calls must not overlap on several threads.
    world.FindGameObjectsWithTag(kMainCamera, tagged);
    for (GameObject* o : tagged)
        if (Camera* c = o->GetComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
    static std::vector<Component*> found;
    World::Current().FindComponents(StaticClass(), found);
    out.clear();
    for (Component* c : found)
        if (c->isActiveAndEnabled()) out.push_back(static_cast<Camera*>(c));
    // Stable, so cameras of equal depth keep the order in which they were found.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

float Camera::aspect() const {
    const int h = Screen::height();
    // A window of zero height gives 1 rather than a division by zero.
    return h > 0 ? float(Screen::width()) / float(h) : 1.0f;
}

Vec2 Camera::HalfExtent() const {
    // A field of view of 60 gives tan(30°), about 0.577, for the half height at distance 1. An
    // orthographic size is already the half height.
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

Mat4 Camera::worldToCameraMatrix() const {
    const GameObject& o = gameObject();
    const Mat4 cameraToWorld = glm::translate(Mat4(1), o.position()) * glm::mat4_cast(o.rotation());
    // The flip comes after the inverse: a point 10 units ahead has z = 10 in the camera's axes and
    // must reach the projection as -10.
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const Vec2 h = HalfExtent();
        return glm::ortho(-h.x, h.x, -h.y, h.y, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::ViewportToLocal(Vec3 v) const {
    const Vec2 h = HalfExtent();
    const Vec2 ndc(v.x * 2 - 1, v.y * 2 - 1);
    if (orthographic) return {ndc.x * h.x, ndc.y * h.y, v.z};
    // Perspective extents grow with distance: with fieldOfView 60 and a square window, (1, 0.5,
    // 10) gives x of about 5.77, y 0 and z 10.
    return {ndc.x * h.x * v.z, ndc.y * h.y * v.z, v.z};
}

Ray Camera::ViewportPointToRay(Vec3 viewportPoint) const {
    const GameObject& o = gameObject();
    const Quat rotation = o.rotation();
    const Vec3 onNear = ViewportToLocal(Vec3(viewportPoint.x, viewportPoint.y, nearClipPlane));
    // Perspective rays fan out from the camera, the local origin, so the near-plane point is also
    // the direction; this needs a nearClipPlane above zero. Orthographic rays all run parallel to
    // forward.
    const Vec3 direction = orthographic ? Vec3(0, 0, 1) : onNear;
    return Ray(o.position() + rotation * onNear, rotation * direction);
}

Ray Camera::ScreenPointToRay(Vec3 screenPoint) const {
    return ViewportPointToRay(ScreenToViewportPoint(screenPoint));
}

Vec3 Camera::WorldToViewportPoint(Vec3 worldPoint) const {
    const GameObject& o = gameObject();
    const Vec3 local = glm::inverse(o.rotation()) * (worldPoint - o.position());
    const Vec2 h = HalfExtent();
    Vec2 ndc;
    if (orthographic) {
        ndc = {local.x / h.x, local.y / h.y};
    } else {
        // A point in the camera's plane has no image; keep it finite and far off.
        const float z = std::fabs(local.z) > 1e-6f ? local.z : 1e-6f;
        ndc = {local.x / (h.x * z), local.y / (h.y * z)};
    }
    // z is returned unclamped, so a negative value tells the caller that the point is behind the
    // camera, where the perspective division mirrors x and y.
    return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

// In perspective a z of 0 gives the camera's position whatever x and y are, so callers must supply
// a distance.
Vec3 Camera::ViewportToWorldPoint(Vec3 viewportPoint) const {
    const GameObject& o = gameObject();
    return o.position() + o.rotation() * ViewportToLocal(viewportPoint);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    return {v.x * float(Screen::width()), v.y * float(Screen::height()), v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    // Sizes are held to at least 1 to avoid dividing by zero.
    const float w = float(std::max(Screen::width(), 1)), h = float(std::max(Screen::height(), 1));
    return {s.x / w, s.y / h, s.z};
}

}  // namespace Platform
