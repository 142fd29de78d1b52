// Values from outside (named messages, stored settings, authored numbers) that index, count or
// accumulate are checked where they are used: no index leaves its list, no total overflows.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <functional>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/settings.h"
#include "shooter/shooter_fixture.h"

using namespace Platform;
using namespace Vexmoor;
using ShooterTest::RoundSpec;

namespace {

class CheckedValuesTest : public ShooterTest::ShooterFixture {};

// Every case loads a fresh two-round scene, acts on its controller, lets two frames run and then
// checks. A warning is acceptable in a case, an error in the log is not.
TEST_F(CheckedValuesTest, MessagesAtTheLimitsKeepTheGameInItsBounds) {
    struct Case {
        const char* what;
        std::function<void(VexGameController&)> act;
        std::function<void(VexGameController&)> check;
    };
    // The operations are reached by name with an Arg, not by a direct call, so the conversion of
    // the argument to the operation's own type is tested too.
    auto send = [](VexGameController& c, const char* op, Arg arg = Arg()) { c.gameObject().SendMessage(Name(op), arg); };
    const Case cases[] = {
        {"a round advance on the last round keeps the last round",
         [&](VexGameController& c) {
             // The rounds have the indexes 0 and 1. The first message moves from 0 to 1, and the
             // other two find no next round, so the index stays 1 and a warning is logged.
             send(c, "LevelUp");
             send(c, "LevelUp");
             send(c, "LevelUp");
         },
         [](VexGameController& c) {
             EXPECT_EQ(c.currentLevel, 1);
             EXPECT_TRUE(Log::Contains(LogLevel::Warning, "LevelUp on the last round"));
         }},
        {"a boss spawn in a round without a boss does nothing",
         [&](VexGameController& c) { send(c, "SpawnBoss"); },
         [](VexGameController& c) { EXPECT_FALSE(c.currentBoss); }},
        {"kill counts saturate",
         [&](VexGameController& c) {
             send(c, "LevelUp");  // the boss round: kills alone end nothing
             // The first message already fills the counter, and the second would overflow it if
             // the two were simply added.
             send(c, "ChangeKillCount", INT_MAX);
             send(c, "ChangeKillCount", INT_MAX);
         },
         [](VexGameController& c) { EXPECT_EQ(c.killCount, INT_MAX); }},
        {"a float beyond the int range reaches an int operation as the nearest int",
         [&](VexGameController& c) {
             // 3e9 is above INT_MAX (2147483647) and arrives as INT_MAX, and -3e9 arrives as
             // INT_MIN. As floats these are 2147483648 and its negative, so the expected score is
             // 0.
             send(c, "ChangeScore", 3e9f);
             send(c, "ChangeScore", -3e9f);
         },
         [](VexGameController& c) { EXPECT_FLOAT_EQ(c.scoreCount, float(INT_MAX) + float(INT_MIN)); }},
        {"a score past every whole-number type stays finite and is shown at the limit",
         [&](VexGameController& c) {
             // Adding INT_MAX to the largest float is lost in rounding, so the sum stays finite.
             // The text needs a whole number, though, and no long long can hold this one, so it
             // shows LLONG_MAX.
             c.scoreCount = c.score = std::numeric_limits<float>::max();
             send(c, "ChangeScore", INT_MAX);
             c.UpdateScore();
         },
         [](VexGameController& c) {
             EXPECT_TRUE(std::isfinite(c.scoreCount));
             EXPECT_EQ(c.scoreText->text, std::to_string(LLONG_MAX));
         }},
    };
    for (const Case& k : cases) {
        // An earlier case's warnings would otherwise satisfy Log::Contains in a later one.
        Log::Clear();
        config.rounds = {RoundSpec{"ROUND 1", 100, 1}, RoundSpec{"FINAL", 100, 1, true}};
        VexGameController& c = Load();
        k.act(c);
        Frames(2);
        k.check(Controller());
        EXPECT_EQ(Log::Count(LogLevel::Error), 0) << k.what;
        // The checks in a case are EXPECTs, which do not stop the test. This ends it at the first
        // failing case and names that case.
        if (HasFailure()) FAIL() << k.what;
    }
}

// The values are stored before Load, because the controller takes the revive round from the
// settings as the scene starts. With two rounds only 0 and 1 are valid, so 7 and -1 both fall back
// to 0.
TEST_F(CheckedValuesTest, StoredValuesOutsideTheirBoundsStartFromSaneOnes) {
    struct Case {
        const char* what;
        const char* key;
        int stored;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a revive round past the rounds starts the first", VexGameController::kReviveLevelKey, 7,
         [&] {
             EXPECT_EQ(Controller().currentLevel, 0);
             EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Stored round 7 is not one of the 2 rounds"));
         }},
        {"a negative revive round starts the first", VexGameController::kReviveLevelKey, -1,
         [&] { EXPECT_EQ(Controller().currentLevel, 0); }},
        {"money at the int limit stays there after a game", "Money", INT_MAX - 5, [&] {
             // The store has room for 5 more and the game brings 100, so a plain sum would wrap to
             // a negative amount. Killing the player ends the game, which credits the score within
             // the two seconds.
             Controller().scoreCount = Controller().score = 100;
             Player()->gameObject().SendMessage(Name("ChangeHealth"), -10);
             Seconds(2);
             EXPECT_EQ(Settings::GetInt("Money", 0), INT_MAX);
         }},
    };
    for (const Case& k : cases) {
        Log::Clear();
        // Settings outlive a scene, so a key left by one case would still be there when the next
        // one loads.
        Settings::DeleteAll();
        Settings::Store().SetInt(k.key, k.stored);
        config.rounds = {RoundSpec{"ROUND 1", 5, 1}, RoundSpec{"ROUND 2", 5, 1}};
        Load();
        k.check();
        EXPECT_EQ(Log::Count(LogLevel::Error), 0) << k.what;
        if (HasFailure()) FAIL() << k.what;
    }
}

TEST_F(CheckedValuesTest, HealthChangesSaturateAndAHugeHealthShowsABoundedRowOfIcons) {
    config.playerHealth = 1000000;
    Load();
    VexPlayer* player = Player();
    ASSERT_NE(player, nullptr);
    // The row of icons is capped at 100 while the health itself keeps its full value.
    EXPECT_EQ(Object("Game/Health")->childCount(), 100);
    // A million plus INT_MAX would overflow, so the health stops at INT_MAX.
    player->gameObject().SendMessage(Name("ChangeHealth"), INT_MAX);
    EXPECT_EQ(player->health, INT_MAX);
    // The first INT_MIN takes the health from INT_MAX to -1. The second would pass the lower limit
    // from there and is held at INT_MIN.
    player->gameObject().SendMessage(Name("ChangeHealth"), INT_MIN);
    player->gameObject().SendMessage(Name("ChangeHealth"), INT_MIN);
    EXPECT_EQ(player->health, INT_MIN);
    EXPECT_TRUE(player->isDead);
}

}  // namespace
