// Riding the level's logs: a hop onto a log lands on the piece it meets, a hop along the log
// moves to the next piece, and a hop past the log's end leaves it.
#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "lanes/dun_lane.h"
#include "lanes/dun_player.h"
#include "platform/physics/collider.h"
#include "platform/standard_systems.h"
#include "scenes/lanes/lane_templates.h"

namespace {

using namespace Platform;

class LaneLogTest : public TestSupport::EngineFixture {
protected:
    LaneLogTest() {
        InstallStandardSystems(engine);
        const Scenes::LaneTemplates t = Scenes::MakeLaneTemplates(world(), Scenes::LanePlan{}, Scenes::LaneSoundSet());
        // The river's logs are its traffic templates; this one has three pieces and stands still.
        for (const Dunmarra::Types::Lane& lane : t.lanes)
            if (GameObject* kind = lane.laneObject.Get(); kind && kind->name() == "River")
                for (const ObjectRef& log : kind->GetComponent<Dunmarra::DunLane>()->movingObjects)
                    if (log.Get()->name() == "Log3") world().Instantiate(*log.Get(), Vec3(1, 0, 0), Quat(1, 0, 0, 0));
        GameObject& hopper = world().CreateObject("Hopper");
        hopper.SetTag(Name("Player"));
        hopper.AddComponent<SphereCollider>([](SphereCollider& c) {
            c.isTrigger = true;
            c.radius = 0.12f;
            c.center = Vec3(0, 0.12f, 0);
        });
        player = &hopper.AddComponent<Dunmarra::DunPlayer>();
        Frames(2);
    }
    const GameObject* Hop(const char* word) {
        player->Move(word);
        Seconds(0.6f);
        return player->gameObject().parent();
    }
    Dunmarra::DunPlayer* player = nullptr;
};

TEST_F(LaneLogTest, AHopAlongALogMovesToTheNextPieceAndPastItsEndLeavesIt) {
    const GameObject* on = Hop("forward");
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->name(), "Piece1");
    on = Hop("left");
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->name(), "Piece2");
    EXPECT_NEAR(player->gameObject().position().z, 1, 0.01f);
    EXPECT_EQ(Hop("left"), nullptr);
    EXPECT_NEAR(player->gameObject().position().z, 2, 0.11f);
}

}  // namespace
