// The shooter's end screens played through the built binary: the money and stars they show are
// the ones the game stored.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "helpers/run_process.h"
#include "helpers/temp_folder.h"

namespace {

using TestSupport::RunProcess;

// The number printed after `key` and `separator` ("\tfloat\t" of --dump-settings, " = " of
// --query) on a line of `out`.
double Value(const std::string& out, const std::string& key, const char* separator) {
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind(key + separator, 0) == 0) return std::stod(line.substr(key.size() + std::string(separator).size()));
    ADD_FAILURE() << "no " << key << " in\n" << out;
    return -1;
}

struct EndCase {
    const char* name;
    const char* end;     // the controller's message
    const char* canvas;  // the screen it shows
    int score;
    int stars;  // what the screen lights
};

class EndScreens : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndScreens, ShowTheMoneyAndStarsTheGameStored) {
    const EndCase& c = GetParam();
    TestSupport::TempFolder data;
    const std::string script = data.File("end.txt");
    std::ofstream(script) << "0.5 send GameController ChangeScore " << c.score << "\n4 send GameController " << c.end
                          << " 0\n9 quit\n";
    const std::string show = std::string(c.canvas) + "/EndScreenShow.";
    const auto r = RunProcess(POCKET_BINARY, {"--headless", "--scene", "Level1", "--input", script, "--data-dir", data.path(),
                                              "--dump-settings", "--query", show + "shownEarned", "--query", show + "shownStars",
                                              "--query", show + "shownScore"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Value(r.out, show + "shownEarned", " = "), Value(r.out, "Money", "\tint\t"));
    EXPECT_EQ(Value(r.out, show + "shownScore", " = "), c.score);
    EXPECT_EQ(Value(r.out, show + "shownStars", " = "), c.stars);
    if (c.stars > 0) {
        const double best = Value(r.out, "Level1Ardentor_HighScore", "\tfloat\t");
        EXPECT_EQ(c.stars, std::min(3, int(std::round(best)) / 500));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EndScreens,
                         ::testing::Values(EndCase{"victory", "Victory", "VictoryCanvas", 1100, 2},
                                           EndCase{"victory_past_the_last_star", "Victory", "VictoryCanvas", 2600, 3},
                                           EndCase{"game_over", "GameOver", "GameOverCanvas", 800, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
