// The coin-chase garden played headless through the built binary: by the bot to its end, and by a
// script that loses a game and revives it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "helpers/run_process.h"
#include "helpers/temp_folder.h"

namespace {

using TestSupport::RunProcess;
using TestSupport::TempFolder;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Arguments common to the runs here. The log and the stored settings are printed to the output, so
// a test can search one string for errors, saved values and the two queried fields. Each caller
// passes its own data folder, which keeps stored scores out of other tests.
std::vector<std::string> Args(const std::string& seconds, const std::string& seed, const TempFolder& data) {
    return {"--headless", "--scene", "PelGame", "--seconds", seconds, "--seed", seed, "--data-dir", data.path(),
            "--print-log", "--dump-settings", "--query", "GameController/PelGameController.currentLevel",
            "--query", "GameController/PelGameController.isGameOver"};
}

TEST(GardenPlaythrough, TheBotClearsTheGardenAndTheBestScoreIsStored) {
    TempFolder data;
    std::vector<std::string> args = Args("300", "3", data);
    args.push_back("--autoplay");
    const auto run = RunProcess(POCKET_BINARY, args);
    ASSERT_EQ(run.status, 0) << run.err;
    // Leaving out the first letter lets one search find both "Error" and "error".
    EXPECT_FALSE(Has(run.out, "rror")) << run.out;
    // The newline ends the number, so 60 or 6.5 would not pass for 6.
    EXPECT_TRUE(Has(run.out, "PelGameController.currentLevel = 6\n")) << run.out;
    // The settings row is key, type and value separated by tabs; only the presence of a float
    // score is checked, not its amount.
    EXPECT_TRUE(Has(run.out, "PelGameQuillby_HighScore\tfloat\t")) << run.out;
}

TEST(GardenPlaythrough, TheSameSeedPlaysTheSameGame) {
    std::string outs[2];
    for (std::string& out : outs) {
        // A new folder for each run, so a best score stored by the first cannot change the output
        // of the second.
        TempFolder data;
        std::vector<std::string> args = Args("40", "2", data);
        args.insert(args.end(), {"--autoplay", "--query", "GameController/PelGameController.score"});
        out = RunProcess(POCKET_BINARY, args).out;
    }
    EXPECT_EQ(outs[0], outs[1]);
    // Two runs in which nothing happened would also be equal, so the bot must have scored.
    EXPECT_FALSE(Has(outs[0], "score = 0\n")) << outs[0];
}

TEST(GardenPlaythrough, ALostGameRevivedByMessagePlaysOn) {
    TempFolder data;
    const std::string script = data.File("revive.txt");
    // The stream is a temporary that closes at the end of the statement, so the script is complete
    // on disk before the game reads it. Each line starts with its time in seconds: Submit is held
    // from 0.5 to 0.6, the player dies at 4 and the revive comes at 7.
    std::ofstream(script) << "0.5 button Submit down\n0.6 button Submit up\n"
                             "4 send Player Die\n7 send GameController Revive\n";
    std::vector<std::string> args = Args("9", "1", data);
    args.insert(args.end(), {"--input", script, "--query", "Player/PelPlayer.isImmortal"});
    const auto run = RunProcess(POCKET_BINARY, args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(Has(run.out, "rror")) << run.out;
    EXPECT_TRUE(Has(run.out, "PelGameController.isGameOver = false\n")) << run.out;
    // The run ends at 9, two seconds after the revive, and the protection it gave must still hold
    // then.
    EXPECT_TRUE(Has(run.out, "PelPlayer.isImmortal = true\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "PelGameQuillby_HighScore") || Has(run.out, "currentLevel = 0")) << run.out;
}

TEST(GardenPlaythrough, TheDisplaysJoystickSwitchStartsAtThePointerAndTurnsTheStickOn) {
    TempFolder data;
    const std::string script = data.File("stick.txt");
    // The first click closes the how-to card by its play button; the switch is clicked half a
    // second later, and the run ends half a second after that.
    std::ofstream(script) << "0.5 click HowToCanvas/Card/Actions/PlayButton\n1 click GameCanvas/JoystickSwitch\n";
    std::vector<std::string> args = Args("1.5", "1", data);
    args.insert(args.end(), {"--input", script, "--query", "GameController/PelGameController.UseJoyStick", "--query",
                             "GameCanvas/JoystickSwitch/JoystickSwitcher.useJoystick", "--query",
                             "GameCanvas/Joystick/Joystick.handleRange"});
    const auto run = RunProcess(POCKET_BINARY, args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(Has(run.out, "rror")) << run.out;
    EXPECT_TRUE(Has(run.out, "PelGameController.UseJoyStick = true\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "JoystickSwitcher.useJoystick = true\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "Joystick.handleRange = ")) << "the on-screen stick shows: " << run.out;

    // This run uses the same data folder but no script, so the false also shows that the earlier
    // run's choice was not carried over.
    std::vector<std::string> untouched = Args("0.5", "1", data);
    untouched.insert(untouched.end(), {"--query", "GameCanvas/JoystickSwitch/JoystickSwitcher.useJoystick"});
    EXPECT_TRUE(Has(RunProcess(POCKET_BINARY, untouched).out, "JoystickSwitcher.useJoystick = false\n"));
}

}  // namespace
