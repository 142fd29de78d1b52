/*
 * Keeps the camera on a fixed direction from the focus and scales that offset by a back-off of at
 * least 1. Place either computes the factor from the view's half width or, in circle mode,
 * searches for it with CircleShows, which moves the real camera for each trial. The factor is kept
 * with the window size it was fitted to, so the search runs again only after a resize.
 */
#include "scenes/shooter/arena_camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/input/screen.h"

namespace Scenes {

using namespace Platform;

namespace {
constexpr int kCirclePoints = 24;
constexpr float kMostBackOff = 6;
}  // namespace

// Leaves the camera at the tried position, so Place must set the final one afterwards.
bool ArenaCamera::CircleShows(float backOff) {
    gameObject().SetPosition(focus + offset * backOff);
    gameObject().LookAt(focus);
    const Camera* camera = GetComponent<Camera>();
    const float w = float(Screen::width()), h = float(Screen::height());
    for (int i = 0; i < kCirclePoints; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * float(i) / kCirclePoints;
        const Vec3 p = camera->WorldToScreenPoint(focus + Vec3(std::sin(a), 0, std::cos(a)) * fitRadius);
        // A point behind the camera has no usable screen position, so depth is tested first.
        if (p.z <= 0 || p.x < w * margin || p.x > w * (1 - margin) || p.y < h * margin || p.y > h * (1 - margin))
            return false;
    }
    return true;
}

void ArenaCamera::Place() {
    const Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    const bool portrait = Screen::height() > Screen::width();
    const Vec3 target = focus + (portrait ? portraitShift : Vec3(0));
    if (fitRadius <= 0) {
        const float distance = glm::length(offset);
        const float halfWidth = distance * std::tan(glm::radians(camera->fieldOfView) * 0.5f) * camera->aspect();
        const float wanted = portrait && portraitFitHalfWidth > 0 ? portraitFitHalfWidth : fitHalfWidth;
        // With a half width made for 16:9, a 4:3 window gives (16/9) / (4/3) = 1.33; wider windows
        // stay at 1.
        backOff_ = std::max(1.0f, wanted / std::max(halfWidth, 1e-3f));
    } else if (Screen::width() != fittedWidth_ || Screen::height() != fittedHeight_) {
        fittedWidth_ = Screen::width();
        fittedHeight_ = Screen::height();
        // The nearest back-off that shows the whole circle, by halving the interval.
        float near = 1, far = kMostBackOff;
        if (CircleShows(near)) {
            far = near;
        } else {
            // Twenty halvings narrow the interval of 5 to about 0.000005; far ends on a factor
            // that passed, or stays near 6 if none did.
            for (int step = 0; step < 20; ++step) {
                const float middle = (near + far) * 0.5f;
                (CircleShows(middle) ? far : near) = middle;
            }
        }
        backOff_ = far;
    }
    gameObject().SetPosition(target + offset * backOff_);
    gameObject().LookAt(target);
}

}  // namespace Scenes
