// The shooter's stages played headless by the autoplay bot, through the built binary.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "helpers/run_process.h"
#include "helpers/temp_folder.h"

namespace {

using TestSupport::RunProcess;
using TestSupport::TempFolder;

// The fixed seed makes a game repeatable, and the caller's folder decides which stored settings it
// starts from. The folder must outlive the process that gets these arguments.
std::vector<std::string> PlayArgs(const std::string& scene, int seconds, const TempFolder& data) {
    return {"--headless", "--autoplay", "--scene", scene, "--seconds", std::to_string(seconds), "--seed", "1",
            "--data-dir", data.path(), "--print-log", "--dump-settings",
            "--query", "GameController/VexGameController.isGameOver",
            "--query", "GameController/VexGameController.currentLevel",
            "--query", "GameController/VexGameController.scoreCount"};
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(StagePlaythrough, TheBotPlaysLevel1ToItsEndAndTheEndIsStored) {
    TempFolder data;
    // Two minutes of play are allowed, and the bot must reach the game's end within them.
    const auto run = RunProcess(POCKET_BINARY, PlayArgs("Level1", 120, data));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(Has(run.out, "error")) << run.out;
    EXPECT_FALSE(Has(run.err, "error")) << run.err;
    EXPECT_TRUE(Has(run.out, "VexGameController.isGameOver = true")) << run.out;
    EXPECT_FALSE(Has(run.out, "VexGameController.currentLevel = 0")) << run.out;  // rounds were cleared
    // The score may be stored under either key, with or without the middle part of the name.
    EXPECT_TRUE(Has(run.out, "Level1HighScore\tfloat\t") || Has(run.out, "Level1Ardentor_HighScore\tfloat\t")) << run.out;
    EXPECT_TRUE(Has(run.out, "Money\tint\t")) << run.out;
    EXPECT_FALSE(Has(run.out, "Money\tint\t0\n")) << run.out;

    // The same arguments play the same game.
    TempFolder again;
    // The replay gets an empty folder of its own, since money and scores left by the first run
    // would change its dump. The outputs are compared whole, so the log has to match too.
    const auto replay = RunProcess(POCKET_BINARY, PlayArgs("Level1", 120, again));
    EXPECT_EQ(replay.out, run.out);
}

// These runs are short and need not reach an end; a score other than 0 is enough to show that the
// bot is playing.
TEST(StagePlaythrough, EveryStageRunsCleanlyAndTheBotScores) {
    for (const char* scene : {"Level2", "Level3"}) {
        TempFolder data;
        const auto run = RunProcess(POCKET_BINARY, PlayArgs(scene, 30, data));
        ASSERT_EQ(run.status, 0) << scene << run.err;
        EXPECT_FALSE(Has(run.out, "error")) << scene << run.out;
        EXPECT_FALSE(Has(run.out, "scoreCount = 0\n")) << scene << run.out;
    }
}

TEST(StagePlaythrough, TheEntryScreenOpensTheHubAfterThreeSecondsOrAtATap) {
    // The two runs stand a tenth of a second on either side of the three-second wait, so a shorter
    // or longer wait fails one of them.
    const auto early = RunProcess(POCKET_BINARY, {"--headless", "--scene", "Entry", "--seconds", "2.9", "--report"});
    const auto late = RunProcess(POCKET_BINARY, {"--headless", "--scene", "Entry", "--seconds", "3.1", "--report"});
    EXPECT_TRUE(Has(early.out, "\"scene\":\"Entry\"")) << early.out;
    EXPECT_TRUE(Has(late.out, "\"scene\":\"Hub\"")) << late.out;

    TempFolder folder;
    const std::string script = folder.File("tap.txt");
    std::ofstream(script) << "0.5 touch 1 began 300 200\n0.55 touch 1 ended 300 200\n";
    // This run ends after one second, long before the wait is over, so only the tap can have
    // opened the hub.
    const auto tapped =
        RunProcess(POCKET_BINARY, {"--headless", "--scene", "Entry", "--seconds", "1", "--input", script, "--report"});
    EXPECT_TRUE(Has(tapped.out, "\"scene\":\"Hub\"")) << tapped.out << tapped.err;
}

}  // namespace

