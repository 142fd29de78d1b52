// The shooter's revive as a player meets it, on the first stage: however the game was lost (the
// unit shot down, the game ended at once), the reloaded stage goes on at the round it was lost in
// with the score it had, and whatever the player does next (nothing, holds the fire button) it
// plays on for seconds with that score kept and a unit at full health.
#include <gtest/gtest.h>

#include <string>

#include "helpers/engine_fixture.h"
#include "platform/input/input.h"
#include "platform/standard_systems.h"
#include "platform/storage/settings.h"
#include "shooter/controller/vex_game_controller.h"
#include "shooter/vex_player.h"

namespace {

using namespace Platform;
using Vexmoor::VexGameController;

class ShooterReviveCases : public TestSupport::EngineFixture {
protected:
    ShooterReviveCases() { InstallStandardSystems(engine); }
    VexGameController& Controller() { return *VexGameController::instance.Get(); }
};

TEST_F(ShooterReviveCases, HoweverTheGameWasLostTheRevivedStageGoesOnWithItsScore) {
    const char* losses[] = {"shot down", "ended at once"};
    const char* nexts[] = {"does nothing", "holds fire"};
    for (const std::string loss : losses)
        for (const std::string next : nexts) {
            SCOPED_TRACE(loss + ", then " + next);
            Settings::DeleteAll();
            engine.LoadSceneNow("Level1");
            Frames(2);
            Controller().LevelUp();
            Controller().LevelUp();
            Controller().ChangeScore(640);
            Seconds(2);
            if (loss == "shot down") Controller().playerObject->gameObject().SendMessage(Name("ChangeHealth"), Arg(-1000));
            else Controller().gameObject().SendMessage(Name("GameOver"), Arg(0.0f));
            Seconds(2);
            ASSERT_TRUE(Controller().isGameOver);
            const int money = Settings::GetInt("Money", 0);
            Controller().Revive();
            Frames(2);
            if (next == "holds fire") Input::Current().FeedButton(Name("Fire1"), true);
            VexGameController& revived = Controller();
            EXPECT_EQ(revived.currentLevel, 2);
            EXPECT_FLOAT_EQ(revived.score, 640);
            for (int frame = 0; frame < 3 * 60; ++frame) {
                Frames(1);
                ASSERT_FALSE(Controller().isGameOver) << "frame " << frame;
                ASSERT_GE(Controller().scoreCount, 640) << "frame " << frame;
            }
            Input::Current().FeedButton(Name("Fire1"), false);
            EXPECT_GT(Controller().playerObject->health, 0);
            // Ending again pays only what the revived game added.
            const float added = Controller().scoreCount - 640;
            Controller().gameObject().SendMessage(Name("GameOver"), Arg(0.0f));
            Seconds(1);
            EXPECT_NEAR(Settings::GetInt("Money", 0), money + int(added), 1);
        }
}

}  // namespace
