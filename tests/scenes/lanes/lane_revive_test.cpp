// The lane game's revive played through the built binary: lost, the game over's video watched to
// the end resumes the game in place with full lives; a skipped one leaves it lost.
#include <gtest/gtest.h>

#include "helpers/revive_run.h"

namespace {

TEST(LaneRevive, AWatchedVideoResumesTheGameASkippedOneDoesNot) {
    const struct {
        const char* ads;
        const char* gameOver;
        const char* lives;
    } cases[] = {{"watch", "false", "3"}, {"skip", "true", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ads);
        const auto r = TestSupport::ReviveRun("DunLevel1", {"1 send GameController ChangeLives -3"},
                                              "GameOverCanvas/Card/Actions/ReviveSlot/ReviveButton", c.ads,
                                              {"GameController/DunGameController.isGameOver", "GameController/DunGameController.lives",
                                               "AdsManager/AdsManager_v341.completeAction"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(std::string("DunGameController.isGameOver = ") + c.gameOver), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(std::string("DunGameController.lives = ") + c.lives), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("completeAction = none"), std::string::npos) << r.out;
    }
}

}  // namespace
