// The garden's revive as a player meets it: however the game was lost (caught by a critter, ended
// at once), the revived character stands at the start, immortal, with the score and level it had,
// and whatever the player does next (nothing, steers about) the game goes on for seconds.
#include <gtest/gtest.h>

#include <string>

#include "coinchase/coinchase_keys.h"
#include "coinchase/controller/pel_game_controller.h"
#include "helpers/engine_fixture.h"
#include "platform/input/input.h"
#include "platform/standard_systems.h"
#include "platform/ui/button.h"

namespace {

using namespace Platform;
using Pelbrook::PelGameController;

class GardenReviveCases : public TestSupport::EngineFixture {
protected:
    GardenReviveCases() { InstallStandardSystems(engine); }
    PelGameController& Controller() { return *PelGameController::instance.Get(); }
};

TEST_F(GardenReviveCases, HoweverTheGameWasLostTheRevivedGameGoesOnWithItsScore) {
    const char* losses[] = {"caught by a critter", "ended at once"};
    const char* nexts[] = {"does nothing", "steers about"};
    for (const std::string loss : losses)
        for (const std::string next : nexts) {
            SCOPED_TRACE(loss + ", then " + next);
            engine.LoadSceneNow(Pelbrook::Keys::kGameScene);
            Frames(2);
            if (GameObject* play = Object("HowToCanvas/Card/Actions/PlayButton"); play && play->activeInHierarchy())
                play->GetComponent<Button>()->Press();
            Seconds(3);
            Controller().ChangeScore(420);
            Seconds(1);
            const int level = Controller().currentLevel;
            ASSERT_GE(level, 1);
            if (loss == "caught by a critter") Controller().playerObject->SendMessage(Name("Die"));
            else Controller().gameObject().SendMessage(Name("GameOver"), Arg(0.0f));
            Seconds(2);
            ASSERT_TRUE(Controller().isGameOver);
            Controller().Revive();
            if (next == "steers about") Input::Current().FeedAxis(Name("Horizontal"), 1);
            for (int frame = 0; frame < 4 * 60; ++frame) {
                Frames(1);
                if (frame == 120) Input::Current().FeedAxis(Name("Horizontal"), next == "steers about" ? -1 : 0);
                ASSERT_FALSE(Controller().isGameOver) << "frame " << frame;
            }
            Input::Current().FeedAxis(Name("Horizontal"), 0);
            EXPECT_GE(Controller().score, 420);
            EXPECT_EQ(Controller().currentLevel, level);
        }
}

}  // namespace
