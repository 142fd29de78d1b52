// Meadow Crossing played headless by the bot through the built binary: it reaches the finish,
// the score goes to the coins and the best, and the same seed plays the same game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/run_process.h"

namespace {

using TestSupport::RunProcess;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The stored int under `key` in a settings dump, or -1.
int Stored(const std::string& dump, const std::string& key) {
    const std::string head = "\n" + key + "\tint\t";
    const std::size_t at = dump.find(head);
    return at == std::string::npos ? -1 : std::stoi(dump.substr(at + head.size()));
}

TestSupport::ProcessResult BotRun(const char* seconds) {
    return RunProcess(POCKET_BINARY, {"--headless", "--autoplay", "--scene", "DunLevel1", "--seconds", seconds, "--seed", "1",
                                      "--print-log", "--dump-settings", "--query", "LaneStats/LaneSessionStats.wins",
                                      "--query", "GameController/DunGameController.score"});
}

TEST(LanePlaythrough, TheBotReachesTheFinishAndItsScoreIsStored) {
    const auto run = BotRun("90");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(Has(run.out, "rror")) << run.out;
    EXPECT_TRUE(Has(run.out, "LaneSessionStats.wins = 1\n")) << run.out;
    // The finish lies a hundred rows on.
    EXPECT_GE(Stored(run.out, "DunLevel1Dunmarra_HighScore"), 100) << run.out;
    EXPECT_GE(Stored(run.out, "Dunmarra_Coins"), 100) << run.out;
}

TEST(LanePlaythrough, TheSameSeedPlaysTheSameGame) {
    const auto first = BotRun("30"), second = BotRun("30");
    EXPECT_EQ(first.out, second.out);
    EXPECT_FALSE(Has(first.out, "DunGameController.score = 0\n")) << first.out;
}

}  // namespace
