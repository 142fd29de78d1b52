// The shooter's revive played through the built binary: lost at its third round, the game over's
// video watched to the end brings the stage back at that round; a skipped one does not.
#include <gtest/gtest.h>

#include "helpers/revive_run.h"

namespace {

TEST(ShooterRevive, AWatchedVideoRestartsTheStageAtItsRoundASkippedOneDoesNot) {
    const struct {
        const char* ads;
        const char* gameOver;
    } cases[] = {{"watch", "false"}, {"skip", "true"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ads);
        const bool watched = std::string(c.ads) == "watch";
        const auto r = TestSupport::ReviveRun(
            "Level1", {"0.5 send GameController LevelUp", "0.6 send GameController LevelUp", "1 send GameController GameOver 0"},
            "GameOverCanvas/Card/Actions/ReviveSlot/ReviveButton", c.ads,
            {"GameController/VexGameController.isGameOver", "GameController/VexGameController.currentLevel",
             "AdsManager/AdsManager_v341.completeAction"},
            16, watched ? std::vector<std::string>{"5 click GameOverCanvas/Card/Actions/RestartButton"} : std::vector<std::string>{});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(std::string("VexGameController.isGameOver = ") + c.gameOver), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("VexGameController.currentLevel = 2"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("completeAction = none"), std::string::npos) << r.out;
        // The game's own buttons are out of reach while the rewarded video plays.
        EXPECT_EQ(r.err.find("covered by the ad on screen") != std::string::npos, watched) << r.err;
    }
}

TEST(ShooterRevive, TheEndScreensMenuButtonHasTheMenuPlayAPlainVideoOnce) {
    const auto r = TestSupport::ReviveRun("Level1", {"1 send GameController GameOver 0"},
                                          "GameOverCanvas/Card/Actions/MenuButton", "watch",
                                          {"AdOverlay/AdOverlay.showing", "GoAdsEnterScene/GoAdsEnterScene.placementId"}, 5);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("AdOverlay/AdOverlay.showing = true"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("placementId = PersonalizedAds"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("pov_trigger"), std::string::npos) << r.out;
}

}  // namespace
