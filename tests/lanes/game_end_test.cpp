/*
 * Plays games through to game over or victory and checks what survives them: coins and best score
 * in the settings store, lives, the screens shown and running power-ups. Deaths are sent to the
 * character as messages, as the game would, and Seconds() or Frames() then let the controller's
 * routines run on, since returning, ending and crediting take game time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lanes/lanes_fixture.h"
#include "platform/core/time.h"
#include "platform/storage/settings.h"

using namespace Platform;
using namespace Dunmarra;

namespace {

// Records the power-up messages that reach the controller's object.
class PowerupLog : public Component {
    POCKET_COMPONENT(PowerupLog)
public:
    std::vector<int> values;
    void SetScoreMultiplier(int v) { values.push_back(v); }
    // Messages find a method by its registered name, so this name must match the one the default
    // power-up sends.
    static void Describe(ClassBuilder<PowerupLog>& b) { b.Op("SetScoreMultiplier", &PowerupLog::SetScoreMultiplier); }
};

// The best score is kept per stage, with the stage name in front of the key, while the coins share
// one key without a prefix.
const std::string kBestKey = std::string(LanesTest::kStage) + "Dunmarra_HighScore";

class LaneGameEndTest : public LanesTest::LanesFixture {
protected:
    void Die() { Object("Hopper").SendMessage(Name("Die"), 0); }
    void LoseAll(DunGameController& c) {
        while (c.lives > 0) {
            // After a death the character is switched off until it comes back, so another Die is
            // sent only once it is active. The wait gives it time to return, and the last second
            // after the loop lets the game over finish.
            if (Object("Hopper").activeSelf()) Die();
            Seconds(1.5f);
        }
        Seconds(1);
    }
    int Coins() { return Settings::GetInt("Dunmarra_Coins", 0); }
};

TEST_F(LaneGameEndTest, EachEndCreditsOnlyTheScoreNotYetCreditedInThisGame) {
    Settings::Store().SetInt("Dunmarra_Coins", 100);
    DunGameController& c = Load();
    c.ChangeScore(40);
    LoseAll(c);
    EXPECT_TRUE(c.isGameOver);
    EXPECT_EQ(Coins(), 140);
    EXPECT_EQ(TextOf("GameOver", "TextScore"), "SCORE 40");
    EXPECT_EQ(Settings::GetInt(kBestKey, 0), 40);
    c.Revive();
    EXPECT_FALSE(c.isGameOver);
    EXPECT_EQ(c.lives, 3);
    EXPECT_TRUE(Object("Game").activeSelf());
    // Revive keeps the score, so this makes 55. Of that, 40 was credited at the first end, and
    // only the remaining 15 goes on top of 140, giving 155.
    c.ChangeScore(15);
    LoseAll(c);
    EXPECT_EQ(Coins(), 155);
    EXPECT_EQ(TextOf("GameOver", "TextHighScore"), "HIGH SCORE 55");
}

TEST_F(LaneGameEndTest, AWinnerCannotDieAndTheVictoryScreenStays) {
    Settings::Store().SetInt(kBestKey, 25);
    DunGameController& c = Load();
    c.ChangeScore(30);
    c.StartRoutine(c.Victory(0.5f));
    Seconds(1);
    EXPECT_EQ(TextOf("Victory", "TextScore"), "SCORE 30");
    EXPECT_EQ(TextOf("Victory", "TextHighScore"), "HIGH SCORE 30");
    EXPECT_EQ(Settings::GetInt(kBestKey, 0), 30);
    EXPECT_EQ(Settings::GetInt("Dunmarra_Coins", 0), 30);
    // Four rounds are more than the three lives, so any loss that got through would show in the
    // lives or bring a game over. Both ways are tried: the character's death and a direct change
    // of lives.
    for (int i = 0; i < 4; ++i) {
        Die();
        Object("GameController").SendMessage(Name("ChangeLives"), -1);
        Seconds(1.5f);
    }
    EXPECT_EQ(c.lives, 3);
    EXPECT_TRUE(Object("Victory").activeSelf());
    EXPECT_EQ(Settings::GetInt("Dunmarra_Coins", 0), 30);
    // The game screens are gone with the victory: a revive skips them.
    c.Revive();
}

TEST_F(LaneGameEndTest, TheCharacterComesBackWhereTheMarkerWasSteered) {
    DunGameController& c = Load();
    Hop("forward");
    Die();
    EXPECT_FALSE(Object("Hopper").activeSelf());
    EXPECT_TRUE(Object("Marker").activeSelf());
    EXPECT_EQ(c.lives, 2);
    Hop("left");
    Hop("left");
    Seconds(0.5f);
    EXPECT_TRUE(Object("Hopper").activeSelf());
    EXPECT_FALSE(Object("Marker").activeSelf());
    EXPECT_NEAR(Object("Hopper").position().z, 2, 0.11f);
    // x 1 is the lane reached by the hop before the death, and z 2 comes from the marker's two
    // hops to the left.
    EXPECT_NEAR(Object("Hopper").position().x, 1, 0.11f);
    EXPECT_EQ(c.score, 1);  // the marker scores nothing
}

TEST_F(LaneGameEndTest, APowerupTakenAgainRefillsWithoutStartingAgainAndADeathEndsIt) {
    config.configure = [](DunGameController& c) {
        c.powerups = {Types::Powerup{}};
        // Without the second pair of functions each start or end sends a single message, so the
        // log reads as one value per event.
        c.powerups[0].startFunctionB = "";
        c.powerups[0].endFunctionB = "";
        c.stopPowerupsOnDeath = true;
        c.gameObject().AddComponent<PowerupLog>();
    };
    DunGameController& c = Load();
    PowerupLog& log = *c.GetComponent<PowerupLog>();
    c.StartRoutine(c.ActivatePowerup(0));
    Seconds(6);
    c.StartRoutine(c.ActivatePowerup(0));
    Seconds(6);
    // The second activation only tops up the remaining time, which `duration` holds: after 12
    // seconds there is still one start (2) and no end (1).
    EXPECT_EQ(log.values, std::vector<int>{2});
    EXPECT_GT(c.powerups[0].duration, 0);
    c.StartRoutine(c.ActivatePowerup(5));  // no such power-up
    Die();
    Frames(2);
    EXPECT_EQ(log.values, (std::vector<int>{2, 1}));
}

TEST_F(LaneGameEndTest, RestartWhilePausedRestoresTheTimeScale) {
    DunGameController& c = Load();
    c.Pause();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(Object("Pause").activeSelf());
    // The time scale is global and would outlast the paused game, leaving the restarted one
    // standing still at 0.
    c.Restart();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
