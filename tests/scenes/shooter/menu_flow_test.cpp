// The shooter's menus played through the built binary with scripted input: from the hub into
// the menu, a stage won and its stars and money seen on return, a unit bought and chosen in the
// shop and met in the next game, and the sound switch holding across scenes and restarts.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "helpers/run_process.h"
#include "helpers/temp_folder.h"

namespace {

using TestSupport::RunProcess;
using TestSupport::TempFolder;

// A plain, case-sensitive substring search. Callers end the part with a newline where a longer
// value must not match, as "500\n" does not match 5000.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each run is a new process, so nothing but the data folder carries over from one to the next. The
// test framework builds a new fixture for each test, which gives each test its own empty store,
// while the runs inside one test build on each other's settings.
class MenuFlow : public ::testing::Test {
protected:
    // Runs `scene` headless with `script` as its input, on this test's stored settings.
    TestSupport::ProcessResult Run(const char* scene, const std::string& script, std::vector<std::string> extra = {}) {
        // The counter goes up before use, so the first script is script1.txt and a later run does
        // not overwrite an earlier script.
        const std::string file = data.File("script" + std::to_string(++runs) + ".txt");
        // The temporary stream closes at the end of this statement, so the script is wholly on
        // disk before the process below opens it.
        std::ofstream(file) << script;
        // The stored settings and the log are asked for on every run, because the checks look for
        // both in the output text; a test adds its own queries through the extra arguments.
        std::vector<std::string> args = {"--headless", "--scene", scene, "--input", file, "--data-dir", data.path(),
                                         "--print-log", "--dump-settings"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunProcess(POCKET_BINARY, args);
    }
    // A failed assertion here leaves this helper only, and the calling test goes on to its own
    // checks. The words are looked for in the whole standard output, so a queried value or a name
    // holding "error" in lower case would fail a run too.
    static void ExpectClean(const TestSupport::ProcessResult& run) {
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_FALSE(Has(run.out, "error")) << run.out;
        EXPECT_FALSE(Has(run.out, "warning")) << run.out;
    }

    TempFolder data;
    int runs = 0;
};

// Two runs on one store. The first wins the stage and goes back to the menu, the second spends
// what was won, so the second run's numbers hold only if the first run's settings reached the
// disk.
TEST_F(MenuFlow, AVictoryRaisesTheStagesStarsPaysAndUnlocksTheNextStageAndTheShopSpendsIt) {
    // The score is sent before the victory because the victory is what turns it into money and
    // stars. The wait until 9.0 leaves the end screen time before the menu is called, and
    // NextStage is clicked once the menu is back.
    const auto won = Run("Hub",
                         "0.5 click HubCanvas/VexMenuCard\n"
                         "2.0 click MenuCanvas/StartButton\n"
                         "4.5 send GameController ChangeScore 2500\n"
                         "6.0 send GameController Victory 1\n"
                         "9.0 send GameController MainMenu\n"
                         "10.0 click MenuCanvas/NextStage\n"
                         "11.0 quit\n",
                         {"--query", "StageSelector/VexStageSelector.totalStars", "--query",
                          "StageSelector/VexStageSelector.currentStage", "--query",
                          "MenuCanvas/StartButton/Button.interactable", "--report"});
    ExpectClean(won);
    EXPECT_TRUE(Has(won.out, "\"scene\":\"VexMenu\"")) << won.out;
    // Without a closing newline this matches any stored value that begins with 2, which lets the
    // float fall just short of the round number.
    EXPECT_TRUE(Has(won.out, "Level1Ardentor_HighScore\tfloat\t2")) << won.out;  // 2499.99..., shown as 2500
    // Money is a whole number, so the full 2500 is expected although the stored score is a float
    // slightly below it.
    EXPECT_TRUE(Has(won.out, "Money\tint\t2500\n")) << won.out;
    EXPECT_TRUE(Has(won.out, "VexStageSelector.totalStars = 3\n")) << won.out;
    // Stages count from zero, so one press of NextStage gives 1, the second stage.
    EXPECT_TRUE(Has(won.out, "VexStageSelector.currentStage = 1\n")) << won.out;
    EXPECT_TRUE(Has(won.out, "Button.interactable = true\n")) << won.out;  // the second stage needs 2 stars

    // The next visit: the shop opens, Cancel closes it and it opens again; the second unit
    // costs 2000, buying leaves 500, a second press chooses it, and it plays the next game.
    const auto bought = Run("VexMenu",
                            "0.3 click MenuCanvas/ShopButton\n"
                            "0.5 key Escape down\n"
                            "0.6 key Escape up\n"
                            "0.8 click MenuCanvas/ShopButton\n"
                            "1.0 click ShopCanvas/Base/Next\n"
                            "1.5 click ShopCanvas/Base/Select\n"
                            "2.0 click ShopCanvas/Base/Select\n"
                            "2.5 click MenuCanvas/PrevStage\n"
                            "3.0 click MenuCanvas/StartButton\n"
                            "6.0 quit\n",
                            {"--query", "Player/VexPlayer.playerName", "--query", "Player/VexPlayer.health", "--query",
                             "ShopCanvas/Base/Stats/Health/Upgrade/Button.interactable", "--report"});
    // The log must be clean here as well, which covers the shop being opened, closed and opened
    // again.
    ExpectClean(bought);
    EXPECT_TRUE(Has(bought.out, "\"scene\":\"Level1\"")) << bought.out;
    // The 2500 from the first run less the price of 2000. The second press of Select must not
    // charge again, or this would not be 500.
    EXPECT_TRUE(Has(bought.out, "Money\tint\t500\n")) << bought.out;
    // Owning a unit and having it chosen are stored under separate keys: this one records the
    // purchase, the next one the index of the chosen unit, again counted from zero.
    EXPECT_TRUE(Has(bought.out, "VexUnit_Striker\tint\t1\n")) << bought.out;
    EXPECT_TRUE(Has(bought.out, "Ardentor_CurrentPlayer\tint\t1\n")) << bought.out;
    // The stored choice has to reach the stage: the player object itself is asked for its name and
    // health after the game has started.
    EXPECT_TRUE(Has(bought.out, "VexPlayer.playerName = Striker\n")) << bought.out;
    EXPECT_TRUE(Has(bought.out, "VexPlayer.health = 3\n")) << bought.out;
    EXPECT_TRUE(Has(bought.out, "Upgrade/Button.interactable = false\n")) << bought.out;  // 500 buys no step
}

// The same arrow key has two meanings, depending on the row that has the focus. The first run
// checks both meanings in one script, the other two check how far each Escape goes.
TEST_F(MenuFlow, ArrowsPageTheStagesFromTheCardRowMoveTheFocusOnTheBottomRowAndEscapeStepsBack) {
    // From stage 0, Right, Right and Left page to 1, 2 and back to 1. Down then leaves the card
    // row, so the last Right moves the focus and no longer pages.
    const auto paged = Run("VexMenu",
                           "0.5 key Right down\n"
                           "0.6 key Right up\n"
                           "0.8 key Right down\n"
                           "0.9 key Right up\n"
                           "1.1 key Left down\n"
                           "1.2 key Left up\n"
                           "1.4 key Down down\n"
                           "1.5 key Down up\n"
                           "1.7 key Right down\n"
                           "1.8 key Right up\n"
                           "2.0 quit\n",
                           {"--query", "StageSelector/VexStageSelector.currentStage", "--query",
                            "EventSystem/EventSystem.currentSelectedGameObject"});
    ExpectClean(paged);
    // If the last Right had still paged, this would be 2.
    EXPECT_TRUE(Has(paged.out, "VexStageSelector.currentStage = 1\n")) << paged.out;
    EXPECT_TRUE(Has(paged.out, "currentSelectedGameObject = SoundButton\n")) << paged.out;

    // Escape in the shop closes the shop only; a second one leaves the menu for the hub.
    const auto back = Run("VexMenu",
                          "0.3 click MenuCanvas/ShopButton\n"
                          "0.6 key Escape down\n"
                          "0.7 key Escape up\n"
                          "1.0 key Escape down\n"
                          "1.1 key Escape up\n"
                          "3.0 quit\n",
                          {"--report"});
    ExpectClean(back);
    EXPECT_TRUE(Has(back.out, "\"scene\":\"Hub\"")) << back.out;
    // The same script without the second Escape. Ending in the menu after the same three seconds
    // shows that the first press does not leave it.
    const auto once = Run("VexMenu",
                          "0.3 click MenuCanvas/ShopButton\n"
                          "0.6 key Escape down\n"
                          "0.7 key Escape up\n"
                          "3.0 quit\n",
                          {"--report"});
    EXPECT_TRUE(Has(once.out, "\"scene\":\"VexMenu\"")) << once.out;
}

// No button is clicked in these runs, so each result depends on which button the screen has put in
// focus when Enter arrives.
TEST_F(MenuFlow, EnterPressesTheFocusedButtonOfTheStagesPauseAndEndScreens) {
    // Paused, Enter resumes: the pause screen opens with its resume button in focus.
    const auto resumed = Run("Level1",
                             "3.0 key Escape down\n3.1 key Escape up\n"
                             "3.5 key Return down\n3.6 key Return up\n"
                             "4.0 quit\n",
                             {"--query", "GameController/VexGameController.isPaused"});
    ExpectClean(resumed);
    EXPECT_TRUE(Has(resumed.out, "VexGameController.isPaused = false\n")) << resumed.out;

    // After the end, Enter restarts; with the arrows moved down to the main-menu button, it
    // goes to the menu instead.
    const auto restarted = Run("Level1",
                               "3.0 send GameController GameOver 0.1\n"
                               "4.0 key Return down\n4.1 key Return up\n"
                               "5.0 quit\n",
                               {"--query", "GameController/VexGameController.isGameOver", "--report"});
    // The scene is Level1 both before and after a restart, so its name alone would not tell them
    // apart; the cleared game-over flag does.
    ExpectClean(restarted);
    EXPECT_TRUE(Has(restarted.out, "\"scene\":\"Level1\"")) << restarted.out;
    EXPECT_TRUE(Has(restarted.out, "VexGameController.isGameOver = false\n")) << restarted.out;
    // This differs from the run above by the Down press alone, sent after the end screen is up and
    // released before Enter.
    const auto left = Run("Level1",
                          "3.0 send GameController GameOver 0.1\n"
                          "4.0 key Down down\n4.1 key Down up\n"
                          "4.3 key Return down\n4.4 key Return up\n"
                          "5.0 quit\n",
                          {"--report"});
    ExpectClean(left);
    EXPECT_TRUE(Has(left.out, "\"scene\":\"VexMenu\"")) << left.out;
}

// Arrows and Enter also drive menu focus, so a stage has to keep them for steering. The two runs
// check the change to joystick mode and the change back.
TEST_F(MenuFlow, ArrowsSteerAndFireInAStageWithoutGivingTheDisplaysButtonsTheFocus) {
    // Up held after the start: joystick mode, the unit fires upwards; Enter then pauses nothing.
    const auto steered = Run("Level1",
                             "3.0 key Up down\n"
                             "4.0 key Return down\n4.1 key Return up\n"
                             "4.5 quit\n",
                             {"--query", "GameController/VexGameController.UseJoyStick", "--query",
                              "GameController/VexGameController.isPaused", "--query", "Player/VexPlayer.fireRateCount"});
    // Up has no release in the script, so it is still held when the values are read at 4.5. Enter
    // at 4.0 would have paused the game if an arrow had put the focus on a pause button.
    ExpectClean(steered);
    EXPECT_TRUE(Has(steered.out, "VexGameController.UseJoyStick = true\n")) << steered.out;
    EXPECT_TRUE(Has(steered.out, "VexGameController.isPaused = false\n")) << steered.out;
    // The newline makes this reject an exact 0 only; a count such as 0.12 passes.
    EXPECT_FALSE(Has(steered.out, "VexPlayer.fireRateCount = 0\n")) << steered.out;  // shots are leaving

    // A mouse press on the arena hands aiming back to the pointer.
    const auto pointed = Run("Level1",
                             "3.0 key Up down\n3.5 key Up up\n"
                             "4.0 pointer 900 300\n4.0 mouse left down\n4.2 mouse left up\n"
                             "4.5 quit\n",
                             {"--query", "GameController/VexGameController.UseJoyStick"});
    // Up is released half a second before the press, so no held key competes with the pointer. The
    // pointer is moved first and pressed at the same moment, which puts the press at 900, 300.
    ExpectClean(pointed);
    EXPECT_TRUE(Has(pointed.out, "VexGameController.UseJoyStick = false\n")) << pointed.out;
}

// The switch is pressed once, in the hub. The menu loaded after it and then a new process must
// both come up silent without another press.
TEST_F(MenuFlow, TheSoundSwitchHoldsAcrossScenesAndRestarts) {
    const auto muted = Run("Hub",
                           "0.5 click HubCanvas/SoundButton\n"
                           "1.0 click HubCanvas/VexMenuCard\n"
                           "3.0 quit\n",
                           {"--query", "MenuSound/AudioSource.volume", "--query", "MusicManager/AudioSource.mute", "--query",
                            "MenuCanvas/SoundButton/VexToggleSound.currentState", "--query",
                            "MenuCanvas/SoundButton/Label/Text.text", "--report"});
    // The checks follow the one setting through its users: the stored volume, a sound source, the
    // music, the menu's own switch and the label on it.
    ExpectClean(muted);
    EXPECT_TRUE(Has(muted.out, "\"scene\":\"VexMenu\"")) << muted.out;
    EXPECT_TRUE(Has(muted.out, "SoundVolume\tfloat\t0\n")) << muted.out;
    EXPECT_TRUE(Has(muted.out, "MenuSound/AudioSource.volume = 0\n")) << muted.out;
    // Music is silenced by its mute flag, while the other sources asked for here have their volume
    // set to 0.
    EXPECT_TRUE(Has(muted.out, "MusicManager/AudioSource.mute = true\n")) << muted.out;
    EXPECT_TRUE(Has(muted.out, "VexToggleSound.currentState = 0\n")) << muted.out;
    EXPECT_TRUE(Has(muted.out, "Label/Text.text = SOUND OFF\n")) << muted.out;

    // This script presses nothing, so the silence can come only from the volume that the run above
    // stored. It starts in a stage to cover sources other than the menu's.
    const auto restarted = Run("Level1", "1.0 quit\n",
                               {"--query", "Speaker/AudioSource.volume", "--query", "GameController/AudioSource.volume",
                                "--query", "MusicManager/AudioSource.mute"});
    ExpectClean(restarted);
    EXPECT_TRUE(Has(restarted.out, "Speaker/AudioSource.volume = 0\n")) << restarted.out;
    EXPECT_TRUE(Has(restarted.out, "GameController/AudioSource.volume = 0\n")) << restarted.out;
    EXPECT_TRUE(Has(restarted.out, "MusicManager/AudioSource.mute = true\n")) << restarted.out;
}

}  // namespace
