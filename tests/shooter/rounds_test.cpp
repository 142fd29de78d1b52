/*
 * Plays whole rounds through the game controller: enemies and items appear on their timers, kills
 * raise the count, and the count, with the boss where there is one, moves the game to the next
 * round or to victory. Each test lists its rounds in config before loading, then steps frames and
 * kills enemies. Many rounds use a spawn delay of 0, which releases an enemy per frame and keeps
 * the tests short.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/image.h"
#include "shooter/shooter_fixture.h"

using namespace Platform;
using namespace Vexmoor;
using ShooterTest::RoundSpec;

namespace {

class RoundsTest : public ShooterTest::ShooterFixture {
protected:
    float Progress() { return Object("Game/Progress/Full")->GetComponent<Image>()->fillAmount(); }
};

TEST_F(RoundsTest, FirstEnemyAndItemComeOnTheFirstFrameAfterTheStartDelayAndItemsFollowAtTheirInterval) {
    config.startDelay = 1;
    config.itemDelay = 1;
    config.rounds = {RoundSpec{"ROUND 1", 5, 3}};
    const float dt = 1.0f / 64;  // exact in binary: one second is 64 frames
    // Loaded through the engine itself, so that each frame from the scene's start is counted here.
    engine.LoadSceneNow(ShooterTest::kStage);
    Frames(64, dt);  // the start delay runs out on frame 64
    EXPECT_EQ(EnemyCount(), 0);
    EXPECT_EQ(ItemCount(), 0);
    Frames(1, dt);
    EXPECT_EQ(EnemyCount(), 1);
    EXPECT_EQ(ItemCount(), 1);
    Frames(64, dt);
    EXPECT_EQ(ItemCount(), 1);
    // The first item came on frame 65 and the second comes on frame 130: 64 frames for the
    // interval to run out, then one to release it.
    Frames(1, dt);
    EXPECT_EQ(ItemCount(), 2);
    EXPECT_EQ(EnemyCount(), 1);  // the next enemy waits its own 3 seconds
}

TEST_F(RoundsTest, EnemiesAppearOnTheRingFacingThePlayer) {
    config.rounds = {RoundSpec{"ROUND 1", 20, 0}};
    VexGameController& c = Load();
    // Five frames more than the twenty enemies need at one per frame.
    Frames(25);
    const Vec3 centre = Player()->gameObject().position();
    ASSERT_EQ(EnemyCount(), 20);
    for (VexEnemy* e : Enemies()) {
        const Vec3 offset = e->gameObject().position() - centre;
        const float distance = glm::length(offset);
        EXPECT_GE(distance, c.spawnDistance.x - 1e-3f);
        EXPECT_LE(distance, c.spawnDistance.y + 1e-3f);
        // Both vectors have length one, so their dot product reaches 1 only when the enemy looks
        // straight at the player.
        EXPECT_NEAR(glm::dot(e->gameObject().forward(), -offset / distance), 1.0f, 1e-3f);
    }
}

TEST_F(RoundsTest, ARoundWithoutABossEndsOnTheKillThatReachesItsCount) {
    config.rounds = {RoundSpec{"ROUND 1", 3, 0}, RoundSpec{"ROUND 2", 4, 0}};
    VexGameController& c = Load();
    Frames(5);
    Kill(2);
    EXPECT_EQ(c.currentLevel, 0);
    EXPECT_FLOAT_EQ(Progress(), 2.0f / 3.0f);
    // No frame is stepped after this kill: the round has to change within the kill itself, setting
    // count and progress back to zero.
    Kill(1);
    EXPECT_EQ(c.currentLevel, 1);
    EXPECT_EQ(c.killCount, 0);
    EXPECT_FLOAT_EQ(Progress(), 0.0f);
    EXPECT_EQ(TextOf("Game/Progress/Text"), "2");
    EXPECT_EQ(TextOf("LevelUp/Text"), "ROUND 2");
}

TEST_F(RoundsTest, ABossRoundEndsOnTheKillAfterTheBossOnlyOnceTheBossIsGone) {
    config.rounds = {RoundSpec{"ROUND 1", 10, 0, true, 2}, RoundSpec{"ROUND 2", 3, 1}};
    VexGameController& c = Load();
    Frames(12);
    ASSERT_EQ(EnemyCount(), 10);
    EXPECT_TRUE(c.bossSpawned);
    ASSERT_TRUE(c.currentBoss);
    EXPECT_FALSE(c.currentBoss->activeSelf());  // made at once, hidden for its delay

    Kill(10);
    EXPECT_EQ(c.killCount, 10);
    EXPECT_EQ(c.currentLevel, 0);  // ten kills alone do not end a boss round

    // The boss's own delay is two seconds and began in the frames before, so it has run out by
    // now.
    Seconds(2);
    ASSERT_TRUE(c.currentBoss);
    EXPECT_TRUE(c.currentBoss->activeSelf());
    c.currentBoss->SendMessage(Name("ChangeHealth"), -1000.0f);
    EXPECT_EQ(c.killCount, 11);
    EXPECT_EQ(c.currentLevel, 0);  // the boss object is gone only at the end of a frame
    // Once the object is really gone the reference to it turns empty, and the round can end.
    Frames(2);
    EXPECT_EQ(c.currentLevel, 1);
    EXPECT_FALSE(c.bossSpawned);
}

TEST_F(RoundsTest, TheLastRoundStartsTheVictoryAndNeverPassesTheLastIndex) {
    struct Case {
        const char* name;
        bool boss;
    };
    for (const Case& k : {Case{"without a boss", false}, Case{"with a boss", true}}) {
        config.rounds = {RoundSpec{"FINAL", 2, 0, k.boss, 0.1f}};
        VexGameController& c = Load();
        Frames(3);
        Kill(2);
        if (k.boss) {
            // Outlasts the boss's 0.1 s delay, so the kill that follows hits an active boss; the
            // extra frame then removes its object.
            Seconds(0.2f);
            Kill(1);
            Frames(1);
        }
        EXPECT_TRUE(c.isGameOver) << k.name;
        EXPECT_EQ(c.currentLevel, 0) << k.name;
        Seconds(1.1f);
        EXPECT_TRUE(Object("Victory")->activeSelf()) << k.name;
        EXPECT_FALSE(Object("GameOver")->activeSelf()) << k.name;
    }
}

TEST_F(RoundsTest, TheAnnouncementCarriesTheRoundKeywordInTheCurrentLanguage) {
    // The second round is named "ROUND 3" on purpose different from its number, 2, so the text
    // must come from the name.
    config.rounds = {RoundSpec{"ROUND 1", 1, 0}, RoundSpec{"ROUND 3", 1, 0}};
    Localization::SetCurrentLanguage("Chinese");
    Load();
    Frames(2);
    Kill(1);
    EXPECT_EQ(TextOf("LevelUp/Text"), Localization::GetText("ROUND") + " 3");
    EXPECT_NE(Localization::GetText("ROUND"), "ROUND");
}

TEST_F(RoundsTest, KillAllKillsEveryEnemyWithItsKillAndBonus) {
    config.rounds = {RoundSpec{"ROUND 1", 5, 0}, RoundSpec{"ROUND 2", 5, 0}};
    VexGameController& c = Load();
    Frames(2);
    // Four of the five are out, so killing them all can't end the round and reset the count; at 10
    // points each the score is 40.
    ASSERT_EQ(EnemyCount(), 4);
    c.gameObject().SendMessage(Name("KillAll"), 1.0f);
    Frames(1);
    EXPECT_EQ(EnemyCount(), 1);  // the fifth was released on this frame
    EXPECT_EQ(c.killCount, 4);
    EXPECT_FLOAT_EQ(c.scoreCount, 40);
}

TEST_F(RoundsTest, NoRoundsIsWarnedAboutAndTheGameStandsStill) {
    config.rounds = {};
    Load();
    Frames(10);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "You must assign at least one round in the gamecontroller"));
    EXPECT_EQ(EnemyCount(), 0);
}

}  // namespace
