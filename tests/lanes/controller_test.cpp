/*
 * Loads a small stage through LanesFixture and checks how DunGameController lays lanes and drops,
 * raises its speed, counts score and reads swipes. Tests that need a different stage or stored
 * character change `config` or the settings store before Load(), because the controller takes both
 * up while loading. After that they call the controller directly or feed touches, and step frames
 * where the result needs time to appear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lanes/lanes_fixture.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/storage/settings.h"

using namespace Platform;
using namespace Dunmarra;

namespace {

class LaneControllerTest : public LanesTest::LanesFixture {};

TEST_F(LaneControllerTest, TheLaneGateLetsTheFinishLaneComeOnceAfterItsOrdinaryLanes) {
    struct Case {
        bool victory;
        int lanesToVictory;
        int ordinary, finishes;
        const char* warning;
    };
    // Three ordinary lanes and then one finish is the working victory setup. A victory lane with a
    // count of 0 lays nothing at all and warns. A count without a victory lane also warns, but
    // lays the usual five lanes as if the count were 0.
    const Case cases[] = {
        {false, 0, 5, 0, nullptr},
        {true, 3, 3, 1, nullptr},
        {true, 0, 0, 0, "If you want the victory lane to appear"},
        {false, 3, 5, 0, "You must assign a victory lane"},
    };
    for (const Case& k : cases) {
        // The log outlives a Load(), so a warning left by one case could satisfy the check of the
        // next.
        Log::Clear();
        config.withVictoryLane = k.victory;
        config.lanesToVictory = k.lanesToVictory;
        DunGameController& c = Load();
        Frames(3);
        EXPECT_EQ(LaneCount("Lane"), k.ordinary) << k.lanesToVictory;
        EXPECT_EQ(LaneCount("Finish"), k.finishes) << k.lanesToVictory;
        if (k.warning) {
            EXPECT_TRUE(Log::Contains(LogLevel::Warning, k.warning));
        }
        if (k.finishes) {
            // Three ordinary lanes move the position to 4 and the finish does not advance it; five
            // ordinary lanes would leave it at 6.
            EXPECT_EQ(c.nextLanePosition, 4.0f);  // the finish takes the fourth lane's place
        }
    }
}

TEST_F(LaneControllerTest, WeightsFillTheListsInOrderAndDropsInSequenceCycle) {
    config.configure = [](DunGameController& c) {
        World& w = c.gameObject().world();
        GameObject& coin = w.CreateTemplate("Coin");
        GameObject& shield = w.CreateTemplate("Shield");
        // The first number is the weight: 3 and 1 expand to the list A, A, A, B, so slot 2 is
        // still A and slot 3 is B. The drops expand the same way, 2 and 1 giving coin, coin,
        // shield.
        c.lanes = {Types::Lane{w.CreateTemplate("A").ref(), 3, 1, 1}, Types::Lane{w.CreateTemplate("B").ref(), 1, 1, 1}};
        c.objectDrops = {Types::ObjectDrop{coin.ref(), 2}, Types::ObjectDrop{shield.ref(), 1}};
        c.objectDropOffset = 0;
        c.precreateLanes = 4;
    };
    DunGameController& c = Load();
    ASSERT_EQ(c.lanesList.size(), 4u);
    EXPECT_EQ(c.lanesList[2].laneObject->name(), "A");
    EXPECT_EQ(c.lanesList[3].laneObject->name(), "B");
    ASSERT_EQ(c.objectDropList.size(), 3u);
    // Four lanes, each with a drop: coin, coin, shield, coin.
    EXPECT_EQ(LaneCount("Coin"), 3);
    EXPECT_EQ(LaneCount("Shield"), 1);
    EXPECT_EQ(c.currentDrop, 0);
}

TEST_F(LaneControllerTest, LevelUpsCarryTheRestAndStopBelowTheMaximum) {
    DunGameController& c = Load();
    c.deathLineSpeed = 1;  // the defaults: increase 1, max 1.5 — never raised
    // Each level takes 5 points off the count: 12 leaves 7. The speed would go from 1 to 2, past
    // the maximum of 1.5, so it stays, yet the points are still spent.
    c.ChangeScore(12);
    EXPECT_EQ(c.increaseCount, 7);
    EXPECT_EQ(c.deathLineSpeed, 1.0f);
    c.deathLineSpeedIncrease = 0.2f;
    // One call raises at most one level, so the 7 points left over are enough for another even
    // when nothing is added: 7 - 5 leaves 2, and the speed goes to 1.2.
    c.ChangeScore(0);
    EXPECT_EQ(c.increaseCount, 2);
    EXPECT_FLOAT_EQ(c.deathLineSpeed, 1.2f);
    c.ChangeScore(5);
    c.ChangeScore(5);  // 1.4, then 1.6 would reach the maximum
    EXPECT_FLOAT_EQ(c.deathLineSpeed, 1.4f);
    EXPECT_EQ(c.score, 22);
    EXPECT_EQ(TextOf("Game", "Score"), "22");
}

TEST_F(LaneControllerTest, ScoresSaturateInsteadOfOverflowing) {
    DunGameController& c = Load();
    c.scoreMultiplier = 2;
    // Doubled, this is 4,000,000,000, beyond a 32-bit int; the score must stop at the largest int
    // and not wrap to a negative number.
    c.ChangeScore(2000000000);
    EXPECT_EQ(c.score, 2147483647);
}

TEST_F(LaneControllerTest, SwipesAlongTheDiagonalsMoveTheCharacterWhileShortOnesDoNot) {
    struct Case {
        Vec2 from, to;
        const char* word;  // nullptr: no hop
    };
    // Each hop direction lies on a screen diagonal, so both axes must pass the swipe distance. A
    // move of 40 on both is enough; 8 across and 60 up is not, however long the swipe is in total.
    const Case cases[] = {
        {{100, 100}, {60, 140}, "left"},     {{100, 100}, {140, 60}, "right"},
        {{100, 100}, {140, 140}, "forward"}, {{100, 100}, {60, 60}, "backward"},
        {{100, 100}, {108, 160}, nullptr},   // within the distance on one axis
    };
    config.configure = [](DunGameController& c) { c.swipeControls = true; };
    for (const Case& k : cases) {
        // A fresh stage for each swipe, so a hop from the previous case cannot count as this
        // one's.
        Load();
        Input& input = Input::Current();
        input.FeedTouch(0, TouchPhase::Began, k.from);
        // A frame after every phase lets the controller see the start, the move and the end one by
        // one.
        Frames(1);
        input.FeedTouch(0, TouchPhase::Moved, k.to);
        Frames(1);
        input.FeedTouch(0, TouchPhase::Ended, k.to);
        Frames(1);
        EXPECT_EQ(Hopper().isMoving, k.word != nullptr) << k.to.x << "," << k.to.y;
        if (k.word) {
            EXPECT_EQ(Hopper().currentMove, k.word);
        }
    }
}

TEST_F(LaneControllerTest, AStoredCharacterOutsideTheListPlaysTheFirstWithAWarning) {
    Settings::Store().SetInt("Dunmarra_CurrentPlayer", 7);
    DunGameController& c = Load();
    // An index past the end falls back to 0, and only that character's object is switched on.
    EXPECT_EQ(c.currentPlayer, 0);
    EXPECT_TRUE(Object("Hopper").activeSelf());
    EXPECT_FALSE(Object("Spare").activeSelf());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "stored character 7"));
}

TEST_F(LaneControllerTest, ALaneKindWithoutATemplateCreatesNothingButKeepsTheRowsSpacing) {
    config.withLaneTemplate = false;
    DunGameController& c = Load();
    EXPECT_EQ(LaneCount("Lane"), 0);
    // The missing lanes still count as created, and each moves the position on by one, from 1 to
    // 6, so later rows keep their places.
    EXPECT_EQ(c.lanesCreated, 5);
    EXPECT_EQ(c.nextLanePosition, 6.0f);
}

TEST_F(LaneControllerTest, SetGameSpeedInPairsLowersAndRestoresThePitch) {
    DunGameController& c = Load();
    AudioSource& source = *c.GetComponent<AudioSource>();
    c.SetGameSpeed(0.5f);
    // The pitch takes the speed's own value, together with the time scale; the second call, with
    // 1, brings it back.
    EXPECT_EQ(source.pitch, 0.5f);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    c.SetGameSpeed(1);
    EXPECT_EQ(source.pitch, 1.0f);
}

}  // namespace
