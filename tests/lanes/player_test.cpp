/*
 * Loads the lane scene for each test, drives its character with move words, messages and simulated
 * time, then reads back position, score, lives and parent. A hop runs over several frames, so the
 * tests look either in the middle of one or after enough time for it to land. The hop target is
 * static, shared by all players, while the word in progress and the waiting word belong to the
 * player.
 */
#include <gtest/gtest.h>

#include "lanes/lanes_fixture.h"

using namespace Platform;
using namespace Dunmarra;

namespace {

class LanePlayerTest : public LanesTest::LanesFixture {
protected:
    void Send(GameObject& o, const char* op, const Arg& arg = Arg()) { o.SendMessage(Name(op), arg); }
};

TEST_F(LanePlayerTest, AHopTargetsTheRoundedPlaceHalvesGoingToTheEvenNeighbour) {
    struct Case {
        float fromX;
        float targetX;
    };
    // The step is added before rounding: 3.93 + 1 = 4.93 gives 5, 4.5 + 1 = 5.5 gives 6, and 3.5 +
    // 1 = 4.5 gives 4, where rounding halves up would give 5.
    const Case cases[] = {{3.93f, 5}, {4.5f, 6}, {3.5f, 4}};
    Load();
    for (const Case& k : cases) {
        DunPlayer& p = Hopper();
        // No time passes between cases, so the previous hop is still running and would make this
        // Move wait.
        p.isMoving = false;
        p.gameObject().SetPosition(Vec3(k.fromX, 0, 2.37f));
        p.Move("forward");
        EXPECT_EQ(DunPlayer::targetPosition, Vec3(k.targetX, 0, 2)) << k.fromX;
    }
}

TEST_F(LanePlayerTest, OnlyNewRowsScoreAndAHopOfTheDefaultSpeedTakesAboutAThirdOfASecond) {
    DunGameController& c = Load();
    Hopper().Move("forward");
    Seconds(0.3f);
    EXPECT_TRUE(Hopper().isMoving);
    Seconds(0.1f);
    EXPECT_FALSE(Hopper().isMoving);
    // Row 1 has scored already. Going back and returning to it adds nothing, and row 2 brings the
    // score to 2.
    Hop("backward");
    Hop("forward");
    Hop("forward");
    EXPECT_EQ(c.score, 2);
    EXPECT_EQ(Hopper().moveProgress, 2);
}

TEST_F(LanePlayerTest, AWordAskedForDuringAHopWaitsInOneSlotAndTheLastOneWins) {
    Load();
    DunPlayer& p = Hopper();
    p.Move("forward");
    p.Move("right");
    p.Move("left");
    Seconds(0.45f);
    EXPECT_EQ(p.currentMove, "left");
    Seconds(0.5f);
    EXPECT_NEAR(p.gameObject().position().z, 1, 0.11f);
}

TEST_F(LanePlayerTest, AWordEqualToTheLastHopNeverFiresLaterUnasked) {
    Load();
    DunPlayer& p = Hopper();
    p.Move("forward");
    p.Move("forward");  // a second quick swipe: it does not hop again
    Seconds(1);
    EXPECT_NEAR(p.gameObject().position().x, 1, 0.11f);
    p.Move("left");
    Seconds(1);
    EXPECT_EQ(p.currentMove, "left");
    EXPECT_NEAR(p.gameObject().position().x, 1, 0.11f);  // no forward after it
    EXPECT_EQ(p.nextMove, "stop");
}

TEST_F(LanePlayerTest, APushBackReturnsTheHopAndAWordAskedMeanwhileRunsAfterTheDelay) {
    Load();
    DunPlayer& p = Hopper();
    p.Move("forward");
    // In the middle of the hop, which takes between 0.3 and 0.4 seconds.
    Seconds(0.15f);
    p.CancelMove(0.5f);
    p.Move("left");
    Seconds(0.3f);
    EXPECT_NEAR(p.gameObject().position().x, 0, 0.11f);
    EXPECT_EQ(p.nextMove, "left");  // still waiting for the delay
    Seconds(0.8f);
    EXPECT_EQ(p.currentMove, "left");
    EXPECT_NEAR(p.gameObject().position().z, 1, 0.11f);
}

TEST_F(LanePlayerTest, ARiderTravelsWithItsCarrierScoresNothingThereAndOnceOffIt) {
    DunGameController& c = Load();
    GameObject& log = world().CreateObject("Log");
    log.SetPosition(Vec3(1, 0.3f, 0.4f));
    Hopper().Move("forward");
    Seconds(0.15f);
    Send(Object("Hopper"), "AttachToThis", Arg(log.ref()));
    log.SetPosition(Vec3(1, 0.3f, 2.37f));
    Seconds(0.5f);
    EXPECT_EQ(c.score, 0);
    EXPECT_EQ(Object("Hopper").position(), Vec3(1, 0.3f, 2.37f));
    // The hop starts from the carried place: 2.37 + 1 = 3.37 rounds to row 3.
    Hop("left");
    EXPECT_EQ(Object("Hopper").parent(), nullptr);
    EXPECT_NEAR(Object("Hopper").position().z, 3, 0.11f);
    EXPECT_EQ(c.score, 1);
    // A carrier inside the character would make a loop: refused.
    GameObject& hat = world().CreateObject("Hat", &Object("Hopper"));
    Send(Object("Hopper"), "AttachToThis", Arg(hat.ref()));
    EXPECT_EQ(Object("Hopper").parent(), nullptr);
}

TEST_F(LanePlayerTest, AnInvulnerableOrVictoriousCharacterIgnoresDeaths) {
    DunGameController& c = Load();
    Hopper().isInvulnerable = true;
    Send(Object("Hopper"), "Die", 0);
    // Cleared so that only the victory can stop the second death.
    Hopper().isInvulnerable = false;
    Send(Object("Hopper"), "Victory");
    Send(Object("Hopper"), "Die", 0);
    EXPECT_EQ(c.lives, 3);
    EXPECT_TRUE(Object("Hopper").activeSelf());
}

}  // namespace
