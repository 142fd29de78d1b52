#include "scenes/common/view_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/input/screen.h"

namespace Scenes::ViewFit {

using namespace Platform;

bool AllInView(const GameObject& camera, std::span<const Vec3> points, Margins margins) {
    const Camera* view = camera.GetComponent<Camera>();
    if (!view) return false;
    const float w = float(Screen::width()), h = float(Screen::height());
    for (const Vec3& point : points) {
        const Vec3 p = view->WorldToScreenPoint(point);
        if (p.z <= 0 || p.x < w * margins.sides || p.x > w * (1 - margins.sides) || p.y < h * margins.bottom ||
            p.y > h * (1 - margins.top))
            return false;
    }
    return true;
}

namespace {

// The nearest multiple of `offset` from `look` that shows every point, by halving the interval.
float NearestShowing(GameObject& camera, Vec3 look, Vec3 offset, std::span<const Vec3> points, Margins margins, Range range) {
    const auto placeAt = [&](float k) {
        camera.SetPosition(look + offset * k);
        camera.LookAt(look);
        return AllInView(camera, points, margins);
    };
    float near = range.nearest, far = range.farthest;
    if (placeAt(near)) return near;
    for (int step = 0; step < 20; ++step) {
        const float middle = (near + far) * 0.5f;
        (placeAt(middle) ? far : near) = middle;
    }
    return far;
}

}  // namespace

Framing Frame(GameObject& camera, Vec3 focus, Vec3 offset, std::span<const Vec3> points, Margins margins, Range range) {
    const Camera* view = camera.GetComponent<Camera>();
    Framing framing{1, focus};
    // The ground direction that runs up the picture: away from the camera, level.
    Vec3 up(-offset.x, 0, -offset.z);
    up = glm::length(up) > 1e-4f ? glm::normalize(up) : Vec3(0, 0, 1);
    const float h = float(Screen::height());
    for (int pass = 0; pass < 4; ++pass) {
        framing.backOff = NearestShowing(camera, framing.look, offset, points, margins, range);
        if (!view || points.empty() || h <= 0) break;
        camera.SetPosition(framing.look + offset * framing.backOff);
        camera.LookAt(framing.look);
        float low = 1e9f, high = -1e9f;
        for (const Vec3& point : points) {
            const float y = view->WorldToScreenPoint(point).y;
            low = std::min(low, y), high = std::max(high, y);
        }
        const float below = low - h * margins.bottom, above = h * (1 - margins.top) - high;  // the room left
        if (std::abs(above - below) < h * 0.005f) break;
        // Slide the look by the imbalance, measured on the ground: a picture-height's worth of
        // ground near the look is about the ground the view spans there.
        const Vec3 top = view->ScreenToWorldPoint(Vec3(float(Screen::width()) * 0.5f, h, glm::length(offset) * framing.backOff));
        const Vec3 bottom = view->ScreenToWorldPoint(Vec3(float(Screen::width()) * 0.5f, 0, glm::length(offset) * framing.backOff));
        const float groundPerPixel = glm::length(Vec3(top.x - bottom.x, 0, top.z - bottom.z)) / h;
        framing.look += up * ((below - above) * 0.5f * groundPerPixel);
    }
    camera.SetPosition(framing.look + offset * framing.backOff);
    camera.LookAt(framing.look);
    return framing;
}

}  // namespace Scenes::ViewFit
