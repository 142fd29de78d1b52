/*
 * Frames the lawn as a box of eight corners, and does so again from LateUpdate when the window
 * size differs from the last one fitted.
 */
#include "scenes/coinchase/garden_camera.h"

#include <array>

#include "coinchase/pel_shake_camera.h"
#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/input/screen.h"
#include "scenes/common/view_fit.h"

namespace Scenes {

using namespace Platform;

void GardenCamera::LateUpdate() {
    if (Screen::width() != fittedWidth_ || Screen::height() != fittedHeight_) Fit();
}

void GardenCamera::Fit() {
    Camera* camera = GetComponent<Camera>();
    // Leaves the fitted size unrecorded, so LateUpdate tries again.
    if (!camera) return;
    fittedWidth_ = Screen::width();
    fittedHeight_ = Screen::height();
    camera->fieldOfView = fieldOfView;
    std::array<Vec3, 8> corners;
    // Bit 0 of i picks x, bit 1 z and bit 2 the height: with the default fields, i = 5 gives (6,
    // 0.7, -4).
    for (int i = 0; i < 8; ++i)
        corners[std::size_t(i)] = Vec3(i & 1 ? lawnMax.x : lawnMin.x, i & 4 ? fenceHeight : 0, i & 2 ? lawnMax.y : lawnMin.y);
    const bool portrait = Screen::height() > Screen::width();
    ViewFit::Frame(gameObject(), focus, portrait ? portraitOffset : offset, corners, {margin, topMargin, margin}, {0.2f, 8});
    // Has to follow Frame, which moves the camera.
    if (auto* shake = GetComponent<Pelbrook::PelShakeCamera>()) shake->cameraOrigin = gameObject().position();
}

}  // namespace Scenes
