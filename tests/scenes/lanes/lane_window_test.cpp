// The level's collider window: only lanes near the character take part in physics, and a hop
// wakes the lanes it brings near.
#include <gtest/gtest.h>

#include <cmath>

#include "helpers/engine_fixture.h"
#include "lanes/controller/dun_game_controller.h"
#include "lanes/dun_lane.h"
#include "platform/physics/collider.h"
#include "platform/standard_systems.h"
#include "scenes/lanes/lane_collider_window.h"

namespace {

using namespace Platform;

class LaneWindowTest : public TestSupport::EngineFixture {
protected:
    LaneWindowTest() {
        InstallStandardSystems(engine);
        engine.LoadSceneNow("DunLevel1");
        Frames(4);
    }
    // For each lane: whether every collider of it and of its traffic is on as its distance says.
    void ExpectWindowAround(int row) {
        std::vector<Component*> wakes;
        world().FindComponents(Scenes::LaneWake::StaticClass(), wakes);
        ASSERT_GT(wakes.size(), 10u);
        int near = 0;
        for (Component* c : wakes) {
            GameObject& lane = c->gameObject();
            const bool awake = std::fabs(lane.position().x - float(row)) <= 2.5f;
            near += awake;
            std::vector<GameObject*> parts = {&lane};
            if (const auto* traffic = lane.GetComponent<Dunmarra::DunLane>())
                for (const ObjectRef& r : traffic->movingObjectsList) parts.push_back(r.Get());
            for (std::size_t i = 0; i < parts.size(); ++i) {
                if (!parts[i]) continue;
                for (const ObjectRef& child : parts[i]->children()) parts.push_back(child.Get());
                if (const Collider* collider = parts[i]->GetComponent<Collider>()) {
                    EXPECT_EQ(collider->enabled(), awake) << parts[i]->name() << " at row " << lane.position().x;
                }
            }
        }
        EXPECT_GE(near, 5);
    }
};

TEST_F(LaneWindowTest, OnlyLanesNearTheCharacterHaveTheirCollidersOnAndAHopMovesTheWindow) {
    ExpectWindowAround(0);
    Dunmarra::DunGameController::instance->MovePlayer("forward");
    Seconds(0.5f);
    ExpectWindowAround(1);
}

}  // namespace
