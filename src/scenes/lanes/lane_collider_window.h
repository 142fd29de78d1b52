// Only what lies near the character can touch it, so only that takes part in physics. Each lane
// and pick-up carries a LaneWake; the window, whenever the character (or the respawn marker
// standing in for it) changes row, and once newly made lanes have set out their scenery and
// traffic, wakes the colliders of those within `reach` rows and puts the others' to sleep, a
// lane's traffic with it (lanes not yet set out wait for their turn). Far lanes then cost the trigger pass nothing; a lane is awake well
// before anyone can hop onto it.
#pragma once

#include <climits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Scenes {

// Marks a lane or a pick-up whose colliders the window switches; `awake` is their state. It
// comes after the lane's scenery and traffic components, so once it has started they are out.
class LaneWake : public Platform::Component {
    POCKET_COMPONENT(LaneWake)
public:
    bool awake = true;

    void Start() override { ready_ = true; }
    bool ready() const { return ready_; }         // set out
    bool switched() const { return switched_; }   // by the window, at least once
    void Switched() { switched_ = true; }

    static void Describe(Platform::ClassBuilder<LaneWake>& b) { b.Field("awake", &LaneWake::awake); }

private:
    bool ready_ = false;
    bool switched_ = false;
};

class LaneColliderWindow : public Platform::Component {
    POCKET_COMPONENT(LaneColliderWindow)
public:
    int reach = 2;  // rows on either side of the character that stay awake (at least 1)

    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<LaneColliderWindow>& b) { b.Field("reach", &LaneColliderWindow::reach); }

private:
    void Sweep(Platform::World& world, int row);

    int row_ = INT_MIN;
    int lanesSeen_ = -1;
    int settle_ = 0;  // frames until new lanes have started
    std::vector<Platform::Component*> wakes_;
};

}  // namespace Scenes
