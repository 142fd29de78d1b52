// The garden's confirm key after the end: Enter restarts at once, also in the pause before the
// game-over card; once the card is up and settled, Enter presses its focused button, so Enter on
// MAIN MENU goes to the menu.
#include <gtest/gtest.h>

#include "coinchase/coinchase_keys.h"
#include "coinchase/controller/pel_game_controller.h"
#include "helpers/engine_fixture.h"
#include "platform/input/input.h"
#include "platform/standard_systems.h"
#include "platform/ui/button.h"

namespace {

using namespace Platform;

class GardenConfirmTest : public TestSupport::EngineFixture {
protected:
    GardenConfirmTest() {
        InstallStandardSystems(engine);
        engine.LoadSceneNow(Pelbrook::Keys::kGameScene);
        Frames(2);
        if (GameObject* play = Object("HowToCanvas/Card/Actions/PlayButton"); play && play->activeInHierarchy())
            play->GetComponent<Button>()->Press();
        Seconds(3);
    }
    void Press(const char* button) {
        Input::Current().FeedButton(Name(button), true);
        Frames(1);
        Input::Current().FeedButton(Name(button), false);
        Frames(2);
    }
    void Arrow(float vertical) {
        Input::Current().FeedAxis(Name("Vertical"), vertical);
        Frames(1);
        Input::Current().FeedAxis(Name("Vertical"), 0);
        Frames(1);
    }
    Pelbrook::PelGameController& Controller() { return *Pelbrook::PelGameController::instance.Get(); }
};

TEST_F(GardenConfirmTest, EnterRestartsInThePauseBeforeTheCard) {
    Controller().gameObject().SendMessage(Name("GameOver"), Arg(1.5f));
    Seconds(0.5f);
    ASSERT_FALSE(Shown("GameOverCanvas"));
    Controller().score = 77;
    Press("Submit");
    EXPECT_EQ(engine.activeScene(), Pelbrook::Keys::kGameScene);
    EXPECT_FALSE(Controller().isGameOver);
    EXPECT_EQ(Controller().score, 0);
}

TEST_F(GardenConfirmTest, OnTheSettledCardEnterPressesTheFocusedButton) {
    Controller().gameObject().SendMessage(Name("GameOver"), Arg(0.0f));
    Seconds(1.5f);
    ASSERT_TRUE(Shown("GameOverCanvas"));
    Arrow(-1);  // RESTART -> MAIN MENU
    Press("Submit");
    EXPECT_EQ(engine.activeScene(), Pelbrook::Keys::kMenuScene);
}

}  // namespace
