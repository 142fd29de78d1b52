// The coin-chase game's revive played through the built binary: lost, the game over's video
// watched to the end resumes the game in place; a skipped one leaves it lost.
#include <gtest/gtest.h>

#include "helpers/revive_run.h"

namespace {

TEST(CoinChaseRevive, AWatchedVideoResumesTheGameASkippedOneDoesNot) {
    const struct {
        const char* ads;
        const char* gameOver;
    } cases[] = {{"watch", "false"}, {"skip", "true"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ads);
        const auto r = TestSupport::ReviveRun("PelGame", {"1 send GameController GameOver 0"},
                                              "GameOverCanvas/Card/Actions/ReviveSlot/ReviveButton", c.ads,
                                              {"GameController/PelGameController.isGameOver",
                                               "AdsManager/AdsManager_v341.completeAction"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(std::string("PelGameController.isGameOver = ") + c.gameOver), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("completeAction = none"), std::string::npos) << r.out;
    }
}

}  // namespace
