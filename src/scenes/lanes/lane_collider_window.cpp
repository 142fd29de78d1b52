/*
 * Switches colliders on near the controller's move target and off elsewhere. LateUpdate decides
 * when a sweep is due, on a new row or once new lanes have settled, and Sweep then changes just
 * the lanes whose state is wrong. Each LaneWake holds its lane's state between sweeps.
 */
#include "scenes/lanes/lane_collider_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "lanes/controller/dun_game_controller.h"
#include "lanes/dun_lane.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

namespace Scenes {

using namespace Platform;
using Dunmarra::DunGameController;

namespace {

void SetColliders(GameObject& root, bool on) {
    if (Collider* collider = root.GetComponent<Collider>(); collider && collider->enabled() != on) collider->SetEnabled(on);
    for (const ObjectRef& child : root.children())
        if (GameObject* c = child.Get()) SetColliders(*c, on);
}

}  // namespace

void LaneColliderWindow::LateUpdate() {
    const DunGameController* controller = DunGameController::instance.Get();
    const GameObject* target = controller ? controller->MoveTarget() : nullptr;
    if (!target || !std::isfinite(target->position().x)) return;
    // A lane sets out its scenery and traffic in its start, the frame after it is made.
    if (controller->lanesCreated != lanesSeen_) {
        lanesSeen_ = controller->lanesCreated;
        // The countdown starts in this same call: 2 becomes 1 now and 0 in the next, which sweeps
        // even if the row is unchanged. Further new lanes restart it.
        settle_ = 2;
    }
    // Clamping first keeps the rounded row within an int.
    const int row = int(std::lround(std::clamp(target->position().x, -1e6f, 1e6f)));
    const bool settled = settle_ > 0 && --settle_ == 0;
    if (row == row_ && !settled) return;
    row_ = row;
    Sweep(gameObject().world(), row);
}

void LaneColliderWindow::Sweep(World& world, int row) {
    world.FindComponents(LaneWake::StaticClass(), wakes_);
    for (Component* c : wakes_) {
        auto& wake = *static_cast<LaneWake*>(c);
        // With reach 2 and the character on row 10, rows 8 to 12 are near; the half row absorbs
        // small offsets.
        GameObject& lane = wake.gameObject();
        // The rows next to the character always stay awake: it can hop onto them at once.
        const bool near = std::fabs(lane.position().x - float(row)) <= float(std::max(reach, 1)) + 0.5f;
        // A lane's first sweep always goes through, since `awake` starts true whatever its
        // colliders' real state.
        if (!wake.ready() || (wake.switched() && near == wake.awake)) continue;
        wake.awake = near;
        wake.Switched();
        SetColliders(lane, near);
        if (const auto* traffic = lane.GetComponent<Dunmarra::DunLane>())
            for (const ObjectRef& ref : traffic->movingObjectsList)
                if (GameObject* moving = ref.Get()) SetColliders(*moving, near);
    }
}

}  // namespace Scenes
