// The lane game's revive as a player meets it, in Meadow Crossing: however the game was lost
// (caught by the storm, sunk in a river, run over on a road, out of lives), the revived character
// stands on a row without traffic, the storm is behind it, and whatever the player does next
// (nothing, hops aside, a hop on and back) the game goes on for seconds with full lives and the
// score it had.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "helpers/engine_fixture.h"
#include "lanes/controller/dun_game_controller.h"
#include "lanes/dun_lane.h"
#include "lanes/dun_player.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"
#include "platform/standard_systems.h"

namespace {

using namespace Platform;
using Dunmarra::DunGameController;
using Dunmarra::DunLane;
using Dunmarra::DunPlayer;

enum class Loss { Caught, Sunk, RunOver, OutOfLives };
enum class Next { Nothing, HopsAside, HopsOnAndBack };

class LaneReviveCases : public TestSupport::EngineFixture {
protected:
    LaneReviveCases() {
        InstallStandardSystems(engine);
        engine.LoadSceneNow("DunLevel1");
        Frames(2);
    }
    DunGameController& Controller() { return *world().FindWithTag(Name("GameController"))->GetComponent<DunGameController>(); }
    GameObject& Character() { return *Controller().CurrentPlayerObject(); }
    void Send(const char* message, Arg arg = {}) { Controller().gameObject().SendMessage(Name(message), arg); }

    // The nearest lane named `name` ahead of the character.
    DunLane* LaneAhead(const char* name) {
        DunLane* best = nullptr;
        for (DunLane* lane : world().FindObjectsOfType<DunLane>())
            if (lane->gameObject().name() == name && lane->gameObject().position().x > Character().position().x &&
                (!best || lane->gameObject().position().x < best->gameObject().position().x))
                best = lane;
        return best;
    }
    // A place on `lane`'s row as far from its traffic as the strip allows.
    float ClearZ(const DunLane& lane) {
        float best = 0, room = -1;
        for (int z = -3; z <= 3; ++z) {
            float nearest = std::numeric_limits<float>::max();
            for (const ObjectRef& mover : lane.movingObjectsList)
                if (const GameObject* m = mover.Get()) nearest = std::min(nearest, std::abs(m->position().z - float(z)));
            if (nearest > room) room = nearest, best = float(z);
        }
        return best;
    }
    void PutOn(const DunLane& lane, float z) {
        const Vec3 to(lane.gameObject().position().x, Character().position().y, z);
        Character().SetPosition(to);
        DunPlayer::targetPosition = to;
    }
    // Meadow Crossing on the first seed that lays a river and a road in the lanes made at start,
    // the same for every case.
    void LoadWithRiverAndRoad() {
        for (std::uint64_t seed = 1; seed < 50; ++seed) {
            Random::Seed(seed);
            engine.LoadSceneNow("DunLevel1");
            Frames(2);
            if (LaneAhead("River") && LaneAhead("Road")) return;
        }
        FAIL() << "no seed lays a river and a road near the start";
    }
    bool RunUntilLost(float limit) {
        for (float t = 0; t < limit && !Controller().isGameOver; t += 1.0f / 60) Frames(1);
        return Controller().isGameOver;
    }
    bool OnTrafficRow() {
        for (DunLane* lane : world().FindObjectsOfType<DunLane>())
            if (std::abs(lane->gameObject().position().x - Character().position().x) < 0.5f) return true;
        return false;
    }
};

TEST_F(LaneReviveCases, HoweverTheGameWasLostTheRevivedGameGoesOnWithNothingLost) {
    const struct {
        Loss loss;
        const char* name;
    } losses[] = {{Loss::Caught, "caught by the storm"}, {Loss::Sunk, "sunk in a river"},
                  {Loss::RunOver, "run over on a road"}, {Loss::OutOfLives, "out of lives"}};
    const struct {
        Next next;
        const char* name;
    } nexts[] = {{Next::Nothing, "does nothing"}, {Next::HopsAside, "hops aside"}, {Next::HopsOnAndBack, "hops on and back"}};
    for (const auto& loss : losses)
        for (const auto& next : nexts) {
            SCOPED_TRACE(std::string(loss.name) + ", then " + next.name);
            LoadWithRiverAndRoad();
            Send("ChangeScore", Arg(7));
            Seconds(1);  // stands on the start grass
            if (loss.loss == Loss::OutOfLives) {
                Send("ChangeLives", Arg(-3));
            } else {
                Send("ChangeLives", Arg(-2));
                if (loss.loss == Loss::Sunk) {
                    DunLane* river = LaneAhead("River");
                    ASSERT_NE(river, nullptr);
                    PutOn(*river, ClearZ(*river));
                } else if (loss.loss == Loss::RunOver) {
                    DunLane* road = LaneAhead("Road");
                    ASSERT_NE(road, nullptr);
                    PutOn(*road, 0);
                }
            }
            ASSERT_TRUE(RunUntilLost(60));
            Seconds(1);
            const int score = Controller().score;
            Controller().Revive();
            Frames(1);
            EXPECT_FALSE(OnTrafficRow()) << Character().position().x;
            const GameObject* line = Controller().deathLineObject.Get();
            EXPECT_LT(line->position().x, Character().position().x) << "the storm's place";
            if (next.next == Next::HopsAside) {
                Send("MovePlayer", Arg("left"));
                Seconds(0.6f);
                Send("MovePlayer", Arg("right"));
            } else if (next.next == Next::HopsOnAndBack) {
                Send("MovePlayer", Arg("forward"));
                Seconds(0.6f);
                Send("MovePlayer", Arg("backward"));
            }
            for (int frame = 0; frame < 4 * 60; ++frame) {
                Frames(1);
                ASSERT_EQ(Controller().lives, 3) << "frame " << frame;
                ASSERT_FALSE(Controller().isGameOver) << "frame " << frame;
            }
            EXPECT_GE(Controller().score, score);
            EXPECT_GE(score, 7);
        }
}

TEST_F(LaneReviveCases, TheRevivedCharacterBlinksWhileItsShieldHolds) {
    std::vector<bool> drawn;
    for (const Renderer* r : Character().GetComponentsInChildren<Renderer>(true)) drawn.push_back(r->enabled());
    Send("ChangeLives", Arg(-3));
    ASSERT_TRUE(RunUntilLost(2));
    Controller().Revive();
    const DunPlayer& player = *Character().GetComponent<DunPlayer>();
    EXPECT_TRUE(player.shielded());
    bool hidden = false;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        for (const Renderer* r : Character().GetComponentsInChildren<Renderer>(true)) hidden |= !r->enabled();
    }
    EXPECT_TRUE(hidden);
    Seconds(2);
    EXPECT_FALSE(player.shielded());
    std::vector<bool> after;
    for (const Renderer* r : Character().GetComponentsInChildren<Renderer>(true)) after.push_back(r->enabled());
    EXPECT_EQ(after, drawn);
}

}  // namespace
