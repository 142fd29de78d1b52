/*
 * Sets the camera's place and look in Awake and again every LateUpdate: it stands at a scaled view
 * offset from the target and looks back at it. The scale comes from a half width, worked out on
 * every call, or from a ring of ground points, fitted only when the window's size changes and then
 * reused from the fields.
 */
#include "scenes/shooter/arena_camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/input/screen.h"
#include "scenes/common/view_fit.h"

namespace Scenes {

using namespace Platform;

namespace {
constexpr int kCirclePoints = 24;
constexpr float kNearestBackOff = 0.3f, kMostBackOff = 6;
}  // namespace

void ArenaCamera::Place() {
    const Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    const bool portrait = Screen::height() > Screen::width();
    const Vec3 target = focus + (portrait ? portraitShift : Vec3(0));
    const Vec3 view = portrait && portraitOffset != Vec3(0) ? portraitOffset : offset;
    if (fitRadius <= 0) {
        lookShift_ = Vec3(0);
        const float distance = glm::length(view);
        const float halfWidth = distance * std::tan(glm::radians(camera->fieldOfView) * 0.5f) * camera->aspect();
        const float wanted = portrait && portraitFitHalfWidth > 0 ? portraitFitHalfWidth : fitHalfWidth;
        // Never below 1, so this branch can only move away: a wanted 11 against 6.6 in view gives
        // about 1.67, while 21 in view leaves 1.
        backOff_ = std::max(1.0f, wanted / std::max(halfWidth, 1e-3f));
    } else if (Screen::width() != fittedWidth_ || Screen::height() != fittedHeight_) {
        fittedWidth_ = Screen::width();
        fittedHeight_ = Screen::height();
        std::array<Vec3, kCirclePoints> ring;
        for (int i = 0; i < kCirclePoints; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * float(i) / kCirclePoints;
            ring[std::size_t(i)] = focus + Vec3(std::sin(a), 0, std::cos(a)) * fitRadius;
        }
        const ViewFit::Margins margins{margin, topMargin > 0 ? topMargin : margin, margin};
        const ViewFit::Framing framing = ViewFit::Frame(gameObject(), focus, view, ring, margins, {kNearestBackOff, kMostBackOff});
        backOff_ = framing.backOff;
        // Kept relative to focus, so later frames can add it to the target without a new fit.
        lookShift_ = framing.look - focus;
    }
    gameObject().SetPosition(target + lookShift_ + view * backOff_);
    gameObject().LookAt(target + lookShift_);
}

}  // namespace Scenes
