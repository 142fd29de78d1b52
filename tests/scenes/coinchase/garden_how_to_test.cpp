// The garden's how-to card as players meet it: it opens a player's first game over the paused
// start and closes by its button, Enter, Escape or the pad's Cancel, and by anything else that
// lets the game go (a script's Unpause); a restart starts at once; the display's help button opens
// it over the paused game again, and the pause key then closes it into play.
#include <gtest/gtest.h>

#include <functional>

#include "coinchase/coinchase_keys.h"
#include "coinchase/controller/pel_game_controller.h"
#include "helpers/engine_fixture.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/standard_systems.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"

namespace {

using namespace Platform;

class GardenHowToTest : public TestSupport::EngineFixture {
public:
    GardenHowToTest() {
        InstallStandardSystems(engine);
        Settings::DeleteAll();
        Load();
    }
    void Load() {
        engine.LoadSceneNow(Pelbrook::Keys::kGameScene);
        Frames(2);
    }
    Pelbrook::PelGameController& Controller() { return *Pelbrook::PelGameController::instance.Get(); }
    void PressButton(const char* name) {
        Input::Current().FeedButton(Name(name), true);
        Frames(1);
        Input::Current().FeedButton(Name(name), false);
        Frames(1);
    }
    void Click(const char* path) { Object(path)->GetComponent<Button>()->Press(); Frames(1); }
    void Send(const char* message) {
        Controller().gameObject().SendMessage(Name(message));
        Frames(1);
    }
    bool Playing() { return !Controller().isPaused && Time::timeScale() > 0; }
};

TEST_F(GardenHowToTest, TheFirstGameOpensOnTheCardAndEveryWayOfClosingItStartsPlay) {
    const struct {
        const char* how;
        std::function<void(GardenHowToTest&)> close;
    } ways[] = {
        {"its button", [](GardenHowToTest& t) { t.Click("HowToCanvas/Card/Actions/PlayButton"); }},
        {"a tap anywhere", [](GardenHowToTest& t) { t.Click("HowToCanvas/TapAnywhere"); }},
        {"Enter", [](GardenHowToTest& t) { t.PressButton("Submit"); }},
        {"Escape or the pad's Cancel", [](GardenHowToTest& t) { t.PressButton("Cancel"); }},
        {"a script's Unpause", [](GardenHowToTest& t) { t.Send("Unpause"); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        Settings::DeleteAll();
        Load();
        ASSERT_TRUE(Shown("HowToCanvas"));
        EXPECT_TRUE(Controller().isPaused);
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_FALSE(Shown("PauseCanvas"));
        way.close(*this);
        EXPECT_FALSE(Shown("HowToCanvas"));
        EXPECT_TRUE(Playing());
        EXPECT_FALSE(Shown("PauseCanvas"));
    }
}

TEST_F(GardenHowToTest, ARestartStartsAtOnceAndTheHelpButtonOpensTheCardAgain) {
    Click("HowToCanvas/Card/Actions/PlayButton");
    Controller().Restart();
    Frames(2);
    EXPECT_FALSE(Shown("HowToCanvas"));
    EXPECT_TRUE(Playing());
    Seconds(3);  // past the ready-go: the controller reads its pause key now

    Click("GameCanvas/HelpButton");
    EXPECT_TRUE(Shown("HowToCanvas"));
    EXPECT_TRUE(Controller().isPaused);
    EXPECT_EQ(Time::timeScale(), 0);
    PressButton("Cancel");
    EXPECT_FALSE(Shown("HowToCanvas"));
    EXPECT_TRUE(Playing());
    EXPECT_FALSE(Shown("PauseCanvas")) << "Cancel closes the card into play, not into the pause screen";
}

}  // namespace
