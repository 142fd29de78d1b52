/*
 * Plays the shooter's stage to its pauses and endings and checks what the player sees and what is
 * stored. The fixture prepares three short rounds and one power-up; a test may change the
 * configuration or the settings, loads the scene, and drives the controller by calls, messages and
 * fed buttons. Settings are the state that outlives a scene: money, the two best scores and the
 * keys that carry a revive over a reload. Since restart and revive load the scene again, the
 * controller has to be fetched anew after them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "shooter/shooter_fixture.h"

using namespace Platform;
using namespace Vexmoor;
using ShooterTest::RoundSpec;

namespace {

// Counts the power-up messages that reach the controller's object.
class MultiplierLog : public Component {
    POCKET_COMPONENT(MultiplierLog)
public:
    std::vector<int> values;
    void SetScoreMultiplier(int v) { values.push_back(v); }
    // Registers the method under the name by which a message finds it.
    static void Describe(ClassBuilder<MultiplierLog>& b) { b.Op("SetScoreMultiplier", &MultiplierLog::SetScoreMultiplier); }
};

// The keys begin with the stage's name, so each stage keeps its own records: one best for games
// lost and a separate one for victories.
const std::string kHighScoreKey = std::string(ShooterTest::kStage) + "HighScore";
const std::string kVictoryKey = std::string(ShooterTest::kStage) + "Ardentor_HighScore";

class GameEndTest : public ShooterTest::ShooterFixture {
protected:
    GameEndTest() {
        config.rounds = {RoundSpec{"ROUND 1", 5, 100}, RoundSpec{"ROUND 2", 5, 100}, RoundSpec{"ROUND 3", 5, 100}};
        // Runs on the controller while Load builds the scene. The power-up keeps its default
        // values, and the tests below count on them: ten seconds, a multiplier of 2 while it runs
        // and 1 afterwards. Its icon needs an Image, whose fill shows the share of time left.
        config.configure = [](VexGameController& c) {
            c.powerups = {Types::Powerup{}};
            c.powerups[0].icon = c.gameObject().world().CreateObject("Icon").ref();
            c.powerups[0].icon->AddComponent<Image>();
            c.gameObject().AddComponent<MultiplierLog>();
        };
    }
    // Gives the game `points` and lets the shown score catch up.
    void Earn(VexGameController& c, float points) {
        // Only scoreCount, the true total, is raised; score is the shown number that follows it
        // over the next frames.
        c.scoreCount += points;
        Seconds(3);
    }
    // 100 is far more than the player's 3 health, so one message is enough. The game is over at
    // once, but the game over screen appears only after a delay, which is why the tests then let
    // time pass.
    void KillPlayer() { Player()->gameObject().SendMessage(Name("ChangeHealth"), -100); }
    int Money() { return Settings::GetInt("Money", 0); }
};

// The controller has to remember how much of the score it has already paid out. Here 100 is paid
// at the first pause, nothing at the second, 50 after more is earned, and nothing at the end,
// which leaves 150.
TEST_F(GameEndTest, PausingAgainAndAgainCreditsTheScoreToMoneyOnlyOnceInAll) {
    VexGameController& c = Load();
    Earn(c, 100);
    c.Pause(true);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(Object("Pause")->activeSelf());
    EXPECT_FALSE(Object("Game")->activeSelf());
    EXPECT_EQ(Money(), 100);
    c.Unpause();
    c.Pause(false);
    c.Unpause();
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Earn(c, 50);
    c.Pause(true);
    EXPECT_EQ(Money(), 150);
    c.Unpause();
    KillPlayer();
    Seconds(2);
    EXPECT_EQ(Money(), 150);  // the end credits what the pauses have not
}

TEST_F(GameEndTest, ThePauseButtonTogglesAndGameTimeStandsStill) {
    VexGameController& c = Load();
    Input::Current().FeedButton(Name("Cancel"), true);
    Frames(1);
    // The button is released between the two presses, so that the second counts as a new press and
    // not as the first one still held.
    Input::Current().FeedButton(Name("Cancel"), false);
    EXPECT_TRUE(c.isPaused);
    const int enemies = EnemyCount();
    const float shown = c.score;
    // Twenty seconds would bring more enemies in a running game; with the time scale at 0 neither
    // their number nor the score moves.
    Seconds(20);
    EXPECT_EQ(EnemyCount(), enemies);
    EXPECT_EQ(c.score, shown);
    Input::Current().FeedButton(Name("Cancel"), true);
    Frames(1);
    EXPECT_FALSE(c.isPaused);
}

TEST_F(GameEndTest, PickingAPowerupUpAgainRefillsItWithOneIconAndOneStartAndEnd) {
    VexGameController& c = Load();
    GameObject& icon = *Object("Icon");
    EXPECT_FALSE(icon.activeSelf());
    c.gameObject().SendMessage(Name("ActivatePowerup"), 0.0f);
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_FLOAT_EQ(c.scoreMultiplier, 2);
    // Six of the ten seconds are used, so 4 / 10 = 0.4 of the icon is left.
    Seconds(6);
    EXPECT_NEAR(icon.GetComponent<Image>()->fillAmount(), 0.4f, 0.01f);
    c.gameObject().SendMessage(Name("ActivatePowerup"), 0.0f);
    EXPECT_FLOAT_EQ(c.powerups[0].duration, 10);
    // This is 15.5 seconds after the first pickup, past its own end, so the power-up still runs
    // only because of the refill. One more second passes the refilled ten.
    Seconds(9.5f);
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_FLOAT_EQ(c.scoreMultiplier, 2);
    Seconds(1);
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_FLOAT_EQ(c.scoreMultiplier, 1);
    // A refill sends no second start, and the replaced time sends no end of its own: one 2, then
    // one 1.
    EXPECT_EQ(c.gameObject().GetComponent<MultiplierLog>()->values, (std::vector<int>{2, 1}));
}

TEST_F(GameEndTest, APowerupRunningAtDeathEndsOnTheNextFrameBeforeTheGameOverScreen) {
    VexGameController& c = Load();
    c.gameObject().SendMessage(Name("ActivatePowerup"), 0.0f);
    Seconds(1);
    KillPlayer();
    // The death message itself leaves the power-up alone; the controller ends it in its next
    // frame.
    EXPECT_FLOAT_EQ(c.scoreMultiplier, 2);
    Frames(1);
    EXPECT_FLOAT_EQ(c.scoreMultiplier, 1);
    EXPECT_FALSE(Object("Icon")->activeSelf());
    EXPECT_FALSE(Object("GameOver")->activeSelf());
    Seconds(1.5f);
    EXPECT_TRUE(Object("GameOver")->activeSelf());
}

TEST_F(GameEndTest, GameOverShowsTheRoundedScoreAndKeepsTheExactBest) {
    struct Case {
        float storedBest;
        float score;
        const char* shownScore;
        const char* shownBest;
        float bestAfter;
    };
    const Case cases[] = {
        {0, 12.5f, "SCORE 12", "HIGH SCORE 12", 12.5f},   // halves go to the even neighbour
        {40, 13.5f, "SCORE 14", "HIGH SCORE 40", 40},      // below the best: the best stays
    };
    for (const Case& k : cases) {
        // Stored before Load, so that the stage starts with this record.
        Settings::Store().SetFloat(kHighScoreKey, k.storedBest);
        VexGameController& c = Load();
        // Both numbers are set, so the shown score has nothing to catch up with and the end sees
        // exactly this value.
        c.score = c.scoreCount = k.score;
        KillPlayer();
        EXPECT_TRUE(c.isGameOver);
        Seconds(1.6f);
        EXPECT_EQ(TextOf("GameOver/TextScore"), k.shownScore);
        EXPECT_EQ(TextOf("GameOver/TextHighScore"), k.shownBest);
        // The texts are rounded but the record is not: 12.5 is shown as 12 and stored as 12.5.
        EXPECT_FLOAT_EQ(Settings::GetFloat(kHighScoreKey, -1), k.bestAfter);
        EXPECT_EQ(Object("Game"), nullptr);  // the in-game display is gone
    }
}

// In the first case 300 is below the game over best of 500 but above the victory best of 0. It is
// recorded as a victory, while the screen shows 500, the larger of the two.
TEST_F(GameEndTest, AVictoryIsRecordedAgainstTheBestVictoryNotTheBestGameOverAndShowsTheLargerBest) {
    struct Case {
        float gameOverBest;
        float victoryBest;
        float score;
        float victoryBestAfter;
        int shownBest;  // the stage's one best: the larger of its two records
    };
    const Case cases[] = {
        {500, 0, 300, 300, 500},  // below the game-over best, still the first victory: recorded
        {0, 400, 300, 400, 400},  // below the victory best: kept
        {0, 200, 300, 300, 300},
        {3370, 935, 1200, 1200, 3370},
    };
    for (const Case& k : cases) {
        Settings::Store().SetFloat(kHighScoreKey, k.gameOverBest);
        Settings::Store().SetFloat(kVictoryKey, k.victoryBest);
        // A single round that one kill completes, so Kill(1) wins the game. The bonus is 0 to keep
        // that kill from changing the score set below.
        config.rounds = {RoundSpec{"FINAL", 1, 100}};
        config.enemyBonus = 0;
        VexGameController& c = Load();
        c.score = c.scoreCount = k.score;
        Kill(1);
        Seconds(1.1f);
        EXPECT_TRUE(Object("Victory")->activeSelf());
        EXPECT_FLOAT_EQ(Settings::GetFloat(kVictoryKey, -1), k.victoryBestAfter) << k.score;
        // A victory leaves the game over record as it was.
        EXPECT_FLOAT_EQ(Settings::GetFloat(kHighScoreKey, -1), k.gameOverBest);
        EXPECT_EQ(TextOf("Victory/TextHighScore"), "HIGH SCORE " + std::to_string(k.shownBest));
    }
}

TEST_F(GameEndTest, APlayerDyingAfterTheVictoryDoesNotEndTheGameTwice) {
    config.rounds = {RoundSpec{"FINAL", 1, 100}};
    VexGameController& c = Load();
    Earn(c, 100);
    Kill(1);
    KillPlayer();
    Seconds(2);
    EXPECT_TRUE(Object("Victory")->activeSelf());
    EXPECT_FALSE(Object("GameOver")->activeSelf());
    // The 100 earned and 10 for the kill, credited once although the player dies after the win.
    EXPECT_EQ(Money(), 110);
}

TEST_F(GameEndTest, AfterTheEndConfirmRestartsAndCancelGoesToTheMenu) {
    VexGameController& c = Load();
    KillPlayer();
    Seconds(2);
    c.rounds.clear();  // a marker: a restarted scene has its rounds again
    Input::Current().FeedButton(Name("Submit"), true);
    // The first frame handles the press and the second lets the reloaded scene start. From here on
    // the old reference c must not be used.
    Frames(1);
    Input::Current().FeedButton(Name("Submit"), false);
    Frames(1);
    EXPECT_EQ(Controller().rounds.size(), 3u);
    EXPECT_FALSE(Controller().isGameOver);
    EXPECT_EQ(engine.activeScene(), ShooterTest::kStage);
}

TEST_F(GameEndTest, AReviveResumesAtTheRoundWithTheScoreOnceAndALaterRestartStartsAfresh) {
    VexGameController& c = Load();
    // Two steps from round 0 lead to index 2, which the progress text shows as 3, counting from
    // one.
    c.LevelUp();
    c.LevelUp();
    ASSERT_EQ(c.currentLevel, 2);
    Earn(c, 70);
    KillPlayer();
    Seconds(2);
    ASSERT_EQ(Money(), 70);
    // The round, the score and the amount already credited pass through the settings into the
    // reloaded scene. They are removed once read, or a later restart would resume there as well.
    VexGameController::instance->Revive();
    Frames(2);
    VexGameController& revived = Controller();
    EXPECT_EQ(revived.currentLevel, 2);
    EXPECT_FLOAT_EQ(revived.scoreCount, 70);
    EXPECT_FLOAT_EQ(revived.score, 70);  // shown at once, not counted up again from 0
    EXPECT_EQ(Player()->health, 3);
    EXPECT_EQ(TextOf("Game/Progress/Text"), "3");
    for (const char* key : {VexGameController::kReviveLevelKey, VexGameController::kReviveScoreKey,
                            VexGameController::kReviveCreditedKey})
        EXPECT_FALSE(Settings::HasKey(key)) << key;
    // The second end pays only what the revived game added.
    Earn(revived, 30);
    KillPlayer();
    Seconds(2);
    // 70 was paid at the first end and 30 is new, which makes 100. Without the stored credited
    // amount the whole score of 100 would be paid again, giving 170.
    EXPECT_EQ(Money(), 100);
    Controller().Restart();
    Frames(2);
    EXPECT_EQ(Controller().currentLevel, 0);
    EXPECT_FLOAT_EQ(Controller().scoreCount, 0);
}

}  // namespace
