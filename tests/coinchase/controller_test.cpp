// The coin-chase controller: weighted spawning, the target from input and its clamping, the start
// delay, score, levels and progress, and the enemy slots.
#include <gtest/gtest.h>

#include "helpers/coinchase_fixture.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace {

using namespace Platform;
using namespace Pelbrook;
using CoinChaseTest::CoinChaseFixture;

class CoinChaseControllerTest : public CoinChaseFixture {};

TEST_F(CoinChaseControllerTest, WeightsExpandInListOrderAndZeroOrNegativeWeightsNeverSpawn) {
    struct Case {
        std::vector<int> weights;
        std::vector<int> expanded;  // indices into the weights
    };
    // An entry appears in the expanded list as often as its weight says: {3, 1} gives the first
    // entry three times and then the second once, while 0 and -4 add nothing.
    const Case cases[] = {{{3, 1}, {0, 0, 0, 1}}, {{0, 2}, {1, 1}}, {{-4, 1}, {1}}, {{0, 0}, {}}};
    for (const Case& c : cases) {
        config.configure = [&](PelGameController& g) {
            // All entries spawn the same coin, so the check below tells them apart by their
            // weight.
            const ObjectRef coin = g.items[0].spawnObject;
            g.items.clear();
            for (int w : c.weights) g.items.push_back(Types::Spawn{coin, w});
        };
        PelGameController& controller = Load();
        ASSERT_EQ(controller.itemsList.size(), c.expanded.size());
        for (std::size_t i = 0; i < c.expanded.size(); ++i)
            EXPECT_EQ(controller.itemsList[i].spawnChance, c.weights[std::size_t(c.expanded[i])]);
    }
}

TEST_F(CoinChaseControllerTest, DrawsFollowTheWeights) {
    // Coins get weight 3 and gems weight 1, so a coin should come up three times as often.
    config.configure = [](PelGameController& g) {
        GameObject& other = g.gameObject().world().CreateTemplate("Gem");
        other.AddComponent<PelItem>();
        g.items.push_back(Types::Spawn{other.ref(), 1});
        g.items[0].spawnChance = 3;
    };
    PelGameController& controller = Load();
    int coins = 0, gems = 0;
    for (int i = 0; i < 400; ++i) {
        GameObject* made = controller.SpawnObject(controller.itemsList);
        ASSERT_NE(made, nullptr);
        (made->name() == "Coin" ? coins : gems) += 1;
        const Vec3 at = made->position();
        // The spawn area has the same bounds as the clamped target: x from -6 to 6 and z from -2
        // to 6, on the ground.
        EXPECT_TRUE(at.x >= -6 && at.x <= 6 && at.z >= -2 && at.z <= 6 && at.y == 0) << at.x << " " << at.z;
        world().Destroy(*made);
    }
    // 400 draws give about 300 coins and 100 gems. The draws are random, so any ratio from 2.2 to
    // 3.8 passes.
    EXPECT_NEAR(double(coins) / double(gems), 3.0, 0.8);
}

TEST_F(CoinChaseControllerTest, AnEmptySpawnListSpawnsAndCountsNothingAndSaysSo) {
    // With no delay to wait for, the count of 0 after 30 frames comes from the empty list and not
    // from the timer.
    config.enemyDelay = 0;
    config.critterWeight = 0;
    PelGameController& controller = Load();
    Frames(30);
    // A spawn that yields nothing must not take an enemy slot, or the slot would stay occupied
    // with no enemy to free it.
    EXPECT_EQ(controller.enemyCount, 0);
    EXPECT_TRUE(Critters().empty());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "enemy list has no entry"));
}

TEST_F(CoinChaseControllerTest, APointerHitIsClampedToThePlayArea) {
    struct Case {
        Vec3 hit, target;
    };
    const Case cases[] = {{{10, 0, 10}, {6, 0, 6}}, {{-8, 0, -5}, {-6, 0, -2}}, {{2, 0, 3}, {2, 0, 3}}};
    PelGameController& controller = Load();
    for (const Case& c : cases) {
        Input::Current().FeedPointer(ScreenOf(c.hit));
        Input::Current().FeedMouseButton(0, true);
        Frames(1);
        // The button goes up between cases, so that each one starts with a fresh press.
        Input::Current().FeedMouseButton(0, false);
        Frames(1);
        // The hit is turned into a screen point and back, hence the small tolerance.
        EXPECT_NEAR(controller.targetPosition.x, c.target.x, 1e-3f);
        EXPECT_NEAR(controller.targetPosition.z, c.target.z, 1e-3f);
        EXPECT_EQ(controller.targetPosition.y, 0);
    }
}

TEST_F(CoinChaseControllerTest, KeysKeepTheTargetAStepAheadAndWinOverThePointer) {
    PelGameController& controller = Load();
    // Close enough to the right edge at 6 that one step ahead leaves the play area and has to be
    // clamped.
    Character().SetPosition(Vec3(5.9f, 0, 1));
    Input::Current().FeedPointer(ScreenOf(Vec3(-3, 0, 4)));
    Input::Current().FeedMouseButton(0, true);
    Input::Current().FeedKey(KeyCode::Right, true);
    Frames(1);
    EXPECT_TRUE(!controller.usingMouse);
    EXPECT_FLOAT_EQ(controller.targetPosition.x, 6);  // 6.1, clamped
    Input::Current().FeedKey(KeyCode::Right, false);
    Frames(2);
    // The pointer stays still and held: keys had the last word, so the target stays.
    EXPECT_FALSE(controller.usingMouse);
    EXPECT_FLOAT_EQ(controller.targetPosition.x, 6);
    // Moving by a single pixel is enough to hand control back to the pointer. That pixel also
    // shifts the hit a little, so the tolerance below is wider.
    Input::Current().FeedPointer(ScreenOf(Vec3(-3, 0, 4)) + Vec2(1, 0));
    Frames(1);
    EXPECT_TRUE(controller.usingMouse);
    EXPECT_NEAR(controller.targetPosition.x, -3, 0.05f);
    Input::Current().FeedMouseButton(0, false);
}

TEST_F(CoinChaseControllerTest, DuringTheStartDelayNothingSpawnsAndThePauseKeyDoesNothing) {
    config.startDelay = 1;
    // Zero delays leave the start delay as the only thing that holds back items and enemies.
    config.itemDelay = 0;
    config.enemyDelay = 0;
    PelGameController& controller = Load();
    Input::Current().FeedButton(Name("Cancel"), true);
    Frames(2);
    Input::Current().FeedButton(Name("Cancel"), false);
    Frames(50);
    EXPECT_FALSE(controller.isPaused);
    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(Critters().empty());
    // The 52 frames so far fall short of the one-second start delay; these 12 carry the run past
    // it.
    Frames(12);
    EXPECT_FALSE(Items().empty());
    EXPECT_EQ(Critters().size(), 1u);
}

TEST_F(CoinChaseControllerTest, AJumpPastTwoThresholdsPassesOneLevelPerUpdateAndTheLimitFollows) {
    PelGameController& controller = Load();
    // 450 lies beyond the first two thresholds, but this call passes only one. The next
    // UpdateScore passes the second, and the one after it changes nothing because the third is not
    // reached.
    controller.ChangeScore(450);
    EXPECT_EQ(controller.currentLevel, 1);
    EXPECT_EQ(controller.enemyLimit, 2);
    controller.UpdateScore();
    EXPECT_EQ(controller.currentLevel, 2);
    EXPECT_EQ(controller.enemyLimit, 3);
    controller.UpdateScore();
    EXPECT_EQ(controller.currentLevel, 2);
    // The display counts from 1, so level index 2 is shown as 3.
    EXPECT_EQ(TextOf("Game/Progress/Text"), "3");
    EXPECT_EQ(TextOf("LevelUp/Text"), "LEVEL 3");
}

TEST_F(CoinChaseControllerTest, TheShownScoreClimbsOnlyAndTheProgressFillsBetweenThresholds) {
    config.levels = {{200, 1}, {500, 1}, {900, 1}};
    PelGameController& controller = Load();
    controller.ChangeScore(100);
    Seconds(2);
    EXPECT_EQ(TextOf("Game/Score"), "100");
    // The score drops to 50, yet the text stays at the 100 it had already reached.
    controller.ChangeScore(-50);
    Seconds(1);
    EXPECT_EQ(TextOf("Game/Score"), "100");
    controller.ChangeScore(300);  // 350: level 1, halfway from 200 to 500
    Seconds(3);
    EXPECT_EQ(controller.currentLevel, 1);
    EXPECT_NEAR(Object("Game/Progress")->GetComponent<Image>()->fillAmount(), 0.5f, 0.01f);
}

TEST_F(CoinChaseControllerTest, AFloatScoreMessageCountsTowardZeroTimesTheMultiplier) {
    PelGameController& controller = Load();
    // The fraction is cut off each value before multiplying: 2.9 becomes 2 and 10.9 becomes 10,
    // which gives 20. Then -3.7 becomes -3 and takes off 6, leaving 14; rounding down to -4 would
    // leave 12.
    controller.gameObject().SendMessage(Name("SetScoreMultiplier"), 2.9f);
    controller.gameObject().SendMessage(Name("ChangeScore"), 10.9f);
    EXPECT_EQ(controller.score, 20);
    controller.gameObject().SendMessage(Name("ChangeScore"), -3.7f);
    EXPECT_EQ(controller.score, 14);
}

TEST_F(CoinChaseControllerTest, TheLastThresholdEndsTheGameInSuccessAndLaterScoresChangeNoDisplay) {
    PelGameController& controller = Load();
    controller.ChangeScore(600);
    Seconds(1);
    EXPECT_EQ(controller.currentLevel, 3);
    EXPECT_TRUE(controller.isGameOver);
    // The score itself goes on to 700 after the game has ended, while the text has to stay as
    // captured here.
    const std::string shown = TextOf("Game/Score");
    controller.ChangeScore(100);
    Seconds(1);
    EXPECT_EQ(controller.score, 700);
    EXPECT_EQ(TextOf("Game/Score"), shown);
}

TEST_F(CoinChaseControllerTest, WithoutLevelsOrWithTheIndexOutsideThemTheGameNeverLevels) {
    // The unary plus turns each lambda into a plain function pointer, which gives the list
    // elements one common type.
    for (auto setup : {+[](PelGameController& g) { g.levels.clear(); }, +[](PelGameController& g) { g.currentLevel = 7; },
                       +[](PelGameController& g) { g.currentLevel = -1; }}) {
        config.configure = setup;
        // Cleared on each pass, so that a warning from an earlier setup cannot satisfy the check
        // at the end.
        Log::Clear();
        PelGameController& controller = Load();
        const int level = controller.currentLevel;
        controller.ChangeScore(5000);
        controller.LevelUp();
        Frames(2);
        EXPECT_EQ(controller.currentLevel, level);
        EXPECT_FALSE(controller.isGameOver);
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "level"));
    }
}

TEST_F(CoinChaseControllerTest, TheEnemyLimitHoldsBackSpawnsUntilASlotFreesAndANewLevelWaitsAFullDelay) {
    // The second number is the enemy limit: two at first, and three once a score of 200 brings the
    // next level.
    config.levels = {{200, 2}, {400, 3}};
    config.enemyDelay = 0.5f;
    PelGameController& controller = Load();
    // Time enough for more than two spawns at half a second each, so it is the limit that stops
    // them.
    Seconds(3);
    EXPECT_EQ(controller.enemyCount, 2);
    EXPECT_EQ(Critters().size(), 2u);
    Critters()[0]->gameObject().SendMessage(Name("Die"));
    Frames(1);
    // The critter is gone after one frame, but its slot stays taken for a while, so no replacement
    // appears yet.
    EXPECT_EQ(Critters().size(), 1u);
    Seconds(2.9f);
    EXPECT_EQ(controller.enemyCount, 2);  // the slot frees 3 to 5 seconds after the death
    Seconds(2.2f);
    EXPECT_EQ(controller.enemyCount, 2);  // freed, and the next one followed at once
    EXPECT_EQ(Critters().size(), 2u);

    controller.ChangeScore(200);
    // Levelling up restarts the spawn timer, so the newly opened slot stays empty after 0.4 s and
    // is filled by 0.6 s.
    EXPECT_FLOAT_EQ(controller.enemyDelayCount, 0.5f);
    Seconds(0.4f);
    EXPECT_EQ(Critters().size(), 2u);
    Seconds(0.2f);
    EXPECT_EQ(Critters().size(), 3u);
}

TEST_F(CoinChaseControllerTest, MoreSlotFreesThanSpawnsNeverOpenSlotsBeyondTheLimit) {
    PelGameController& controller = Load();
    // Three slots are freed without an enemy to account for them. The count has to stop at 0,
    // since a negative one would let more enemies in than the limit allows.
    for (int i = 0; i < 3; ++i) controller.DelEnemy(0);
    Frames(2);
    EXPECT_EQ(controller.enemyCount, 0);
}

}  // namespace
