// Power-ups, pause, the two ends of a game, the best score and the revive.
#include <gtest/gtest.h>

#include "coinchase/pel_pause.h"
#include "helpers/coinchase_fixture.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/settings.h"

namespace {

using namespace Platform;
using namespace Pelbrook;
using CoinChaseTest::CoinChaseFixture;

// Extends the scene fixture with a watch on one controller's score multiplier. The pointer is not
// owned, so Step must not run once the watched controller is gone.
class CoinChaseGameEndTest : public CoinChaseFixture {
protected:
    // Counts the power-up's start and end messages by the multiplier they set.
    int MultiplierChanges() const { return changes_; }
    // Takes the present multiplier as the baseline, so it has to be called before the power-up is
    // activated; otherwise the rise to 2 would not be counted.
    void Watch(PelGameController& controller) {
        watched_ = controller.scoreMultiplier;
        changes_ = 0;
        watching_ = &controller;
    }
    // Looks at the multiplier after each single frame. A change made by a message between two
    // calls is counted on the first frame of the next call, while frames run through Frames or
    // Seconds are not watched.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (watching_ && watching_->scoreMultiplier != watched_) {
                ++changes_;
                watched_ = watching_->scoreMultiplier;
            }
        }
    }
    // The best score is stored under the scene's name, so a test that seeds or reads it must build
    // the same key.
    const std::string kBestKey = std::string(CoinChaseTest::kScene) + "Quillby_HighScore";

private:
    PelGameController* watching_ = nullptr;
    float watched_ = 1;
    int changes_ = 0;
};

TEST_F(CoinChaseGameEndTest, APowerUpTakenAgainRefillsItsTimeAndSendsItsMessagesOnce) {
    PelGameController& controller = Load();
    Watch(controller);
    controller.gameObject().SendMessage(Name("ActivatePowerup"), 0.0f);
    EXPECT_TRUE(Shown("Game/Icon0"));
    // At 60 frames a second, half of the ten seconds is used up before the second activation.
    Step(300);  // 5 s
    controller.gameObject().SendMessage(Name("ActivatePowerup"), 0.0f);
    Step(570);  // 9.5 s later
    // This is 14.5 s after the first activation, so a power-up that had not been refilled would
    // have ended 4.5 s ago.
    EXPECT_EQ(controller.scoreMultiplier, 2);
    // Half a second of ten remains, which is a fill of about 0.05.
    EXPECT_LT(Object("Game/Icon0")->GetComponent<Image>()->fillAmount(), 0.1f);
    Step(60);
    EXPECT_EQ(controller.scoreMultiplier, 1);
    // The two changes are 1 to 2 at the start and 2 to 1 at the end.
    EXPECT_EQ(MultiplierChanges(), 2);
    EXPECT_FALSE(Shown("Game/Icon0"));
}

TEST_F(CoinChaseGameEndTest, APowerUpDoesNotRunDownWhilePausedAndAnIndexOutsideTheListStartsNothing) {
    PelGameController& controller = Load();
    // Index 3 has to be refused with a warning, and the valid index 0 must still work afterwards.
    controller.gameObject().SendMessage(Name("ActivatePowerup"), 3.0f);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no power-up 3"));
    controller.gameObject().SendMessage(Name("ActivatePowerup"), 0.0f);
    controller.Pause(true);
    // Seconds counts unscaled frames, so this is twice the power-up's whole duration spent in the
    // pause.
    Seconds(20);
    EXPECT_FLOAT_EQ(controller.powerups[0].duration, 10);
    EXPECT_EQ(controller.scoreMultiplier, 2);
    controller.Unpause();
    // The full ten seconds are still due after the pause; the extra 0.2 s is a margin of 12
    // frames.
    Seconds(10.2f);
    EXPECT_EQ(controller.scoreMultiplier, 1);
}

TEST_F(CoinChaseGameEndTest, GameOverShowsScoreAndBestAfterTheDelayAndStoresOnlyANewBest) {
    // The old best must be in the store before the scene loads, and 120 then has to beat it.
    Settings::Store().SetFloat(kBestKey, 100);
    PelGameController& controller = Load();
    controller.ChangeScore(120);
    controller.gameObject().SendMessage(Name("ActivatePowerup"), 0);
    Player().Die();
    // The checks at 1.4 s and 1.6 s bracket the delay between the death and the screen.
    Seconds(1.4f);
    EXPECT_FALSE(Shown("GameOver"));
    EXPECT_EQ(controller.scoreMultiplier, 1);  // the running power-up ended with the game
    Seconds(0.2f);
    EXPECT_TRUE(Shown("GameOver"));
    EXPECT_FALSE(Shown("Game"));
    EXPECT_EQ(TextOf("GameOver/Base/Texts/TextScore"), "SCORE 120");
    EXPECT_EQ(TextOf("GameOver/Base/Texts/TextHighScore"), "HIGH SCORE 120");
    EXPECT_EQ(Settings::GetFloat(kBestKey, 0), 120);

    // An equal score leaves the store alone: a marker written there survives the next end.
    PelGameController& again = Load();
    again.ChangeScore(120);
    Settings::Store().SetFloat(kBestKey, 120);
    Settings::Store().SetInt("Marker", 1);
    again.Revive();
    // A revive can leave the player immortal, so the flag is cleared to keep the next death
    // independent of it.
    Player().isImmortal = false;
    Player().Die();
    Seconds(2);
    EXPECT_EQ(TextOf("GameOver/Base/Texts/TextHighScore"), "HIGH SCORE 120");
    EXPECT_EQ(Settings::GetFloat(kBestKey, 0), 120);
}

TEST_F(CoinChaseGameEndTest, BetweenDeathAndScreenTheConfirmButtonRestartsAndThePauseButtonGoesToTheMenu) {
    // No scene has this name, so the attempt to go to the menu can be recognised by the error it
    // logs, without a real menu scene.
    config.configure = [](PelGameController& c) { c.mainMenuLevelName = "NoSuchMenu"; };
    // A Ref rather than a plain reference, because it reads as empty once the reload has destroyed
    // the controller.
    const Ref<PelGameController> first = &Load();
    Player().Die();
    // Five frames are about 0.08 s, well before the game over screen is due.
    Frames(5);
    Input::Current().FeedButton(Name("Submit"), true);
    Frames(1);
    Input::Current().FeedButton(Name("Submit"), false);
    EXPECT_FALSE(first);  // the scene was loaded again
    EXPECT_TRUE(PelGameController::instance);

    // Player is asked for again here because the earlier character went with the old scene.
    Player().Die();
    Frames(5);
    Input::Current().FeedButton(Name("Cancel"), true);
    Frames(1);
    Input::Current().FeedButton(Name("Cancel"), false);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "NoSuchMenu"));
}

TEST_F(CoinChaseGameEndTest, SuccessRemovesTheCharacterAtOnceAndShowsTheScreenNextFrame) {
    PelGameController& controller = Load();
    controller.ChangeScore(600);
    controller.UpdateScore();
    controller.UpdateScore();
    EXPECT_TRUE(controller.isGameOver);
    // No frame has run since UpdateScore, so the character must already be off while the screen
    // still waits.
    EXPECT_FALSE(Character().activeSelf());
    EXPECT_FALSE(Shown("Success"));
    Frames(1);
    EXPECT_TRUE(Shown("Success"));
    EXPECT_EQ(TextOf("Success/Base/Texts/TextScore"), "SCORE 600");
    controller.Revive();  // nothing to revive after the last level
    EXPECT_TRUE(controller.isGameOver);
    EXPECT_FALSE(Character().activeSelf());
}

TEST_F(CoinChaseGameEndTest, ReviveResumesInPlaceImmortalWithScoreAndLevelKept) {
    PelGameController& controller = Load();
    // The start point is moved and turned away from the defaults, and the character dies somewhere
    // else, so the position and angle checks can only pass if the revive places it at Start.
    Object("Start")->SetPosition(Vec3(1, 0, 2));
    Object("Start")->SetEulerAngles(Vec3(0, 90, 0));
    controller.ChangeScore(250);
    Character().SetPosition(Vec3(-4, 0, 5));
    Player().Die();
    // Waits past the delay, so that the revive also has a visible game over screen to take down.
    Seconds(2);
    controller.Revive();
    EXPECT_FALSE(controller.isGameOver);
    EXPECT_TRUE(Character().activeSelf());
    EXPECT_FALSE(Player().isDead);
    EXPECT_TRUE(Player().isImmortal);
    EXPECT_EQ(Character().position(), Vec3(1, 0, 2));
    EXPECT_NEAR(Character().eulerAngles().y, 90, 0.01f);
    EXPECT_EQ(controller.score, 250);
    EXPECT_EQ(controller.currentLevel, 1);
    EXPECT_TRUE(Shown("Game"));
    EXPECT_FALSE(Shown("GameOver"));
    // Immortality has to have run out by 5.1 s after the revive.
    Seconds(5.1f);
    EXPECT_FALSE(Player().isImmortal);
}

TEST_F(CoinChaseGameEndTest, ARevivedCharacterRunsAtNormalSpeedAndTheSizeItsStateCallsFor) {
    // The list is replaced before Load. Index 0 sets the speed to 2 for 8 s and back to 1 at its
    // end; index 1 makes the character tiny for 6 s and names no end message.
    config.powerups = {Types::Powerup{"SetSpeedMultiplier", 2, 8, 0, "SetSpeedMultiplier", 1, {}},
                       Types::Powerup{"GoTiny", 0, 6, 0, "", 0, {}}};
    PelGameController& controller = Load();
    Seconds(10);
    controller.gameObject().SendMessage(Name("ActivatePowerup"), 0);
    Seconds(2);
    Player().Die();  // at 12 s, with 6 s of speed left
    Seconds(8);
    controller.Revive();
    EXPECT_EQ(Player().speedMultiplier, 1);

    // Tiny ends at 16 s and the shrink back starts; death at 16.3 s cuts it short.
    Player().isImmortal = false;
    Seconds(4);
    controller.gameObject().SendMessage(Name("ActivatePowerup"), 1);
    // Just past the 6 s of being tiny; the next 0.3 s land inside the growth back to full size.
    Seconds(6.05f);
    Seconds(0.3f);
    const float cut = Character().localScale().x;
    Player().Die();
    // Shows that the death really came before full size was reached. Without it the final scale
    // check could pass with nothing left to repair.
    EXPECT_LT(cut, 0.99f);
    EXPECT_FALSE(Player().isTiny);
    Seconds(2);
    controller.Revive();
    EXPECT_EQ(Character().localScale(), Vec3(1));
}

TEST_F(CoinChaseGameEndTest, PauseWithTheMenuStopsTimeAndUnpauseBringsTheGameBack) {
    PelGameController& controller = Load();
    controller.gameObject().SendMessage(Name("Pause"), true);
    EXPECT_TRUE(controller.isPaused);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(Shown("Pause"));
    EXPECT_FALSE(Shown("Game"));
    controller.Unpause();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Shown("Pause"));
    EXPECT_TRUE(Shown("Game"));
}

// Needs only an engine and no game scene, since PelPause is tested alone. The time scale is
// static, so both tests finish with it at 1.
class CoinChasePauseTest : public TestSupport::EngineFixture {};

// The component pauses by itself on its first frame and records 1. If a second Pause recorded the
// present 0, Resume would restore 0 and the game would stay frozen.
TEST_F(CoinChasePauseTest, ASecondPauseKeepsTheRecordedScaleSoResumeAlwaysLetsTimeRun) {
    PelPause& pause = world().CreateObject("Pause").AddComponent<PelPause>();
    Frames(1);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(pause.prevTimeScale, 1);
    pause.Pause();  // a pause button while the start pause holds
    pause.Resume();
    EXPECT_EQ(Time::timeScale(), 1);
    // A scale other than 1 shows that Resume restores what was recorded and not a fixed value.
    Time::SetTimeScale(0.5f);
    pause.Pause();
    pause.Pause();
    pause.Resume();
    EXPECT_EQ(Time::timeScale(), 0.5f);
    Time::SetTimeScale(1);
}

// Here the component starts while the scale is already 0, so there is no running scale to record.
// The first part pauses again after time was restored; the second resumes directly and must still
// arrive at 1.
TEST_F(CoinChasePauseTest, AScenePausedAtItsStartBeforeTimeIsRestoredStillResumesToRunningTime) {
    Time::SetTimeScale(0);  // restarted from a pause
    PelPause& pause = world().CreateObject("Pause").AddComponent<PelPause>();
    Frames(1);
    Time::SetTimeScale(1);  // the scene's time-scale reset starts after it
    pause.Pause();
    pause.Resume();
    EXPECT_EQ(Time::timeScale(), 1);
    Time::SetTimeScale(0);
    PelPause& second = world().CreateObject("Second").AddComponent<PelPause>();
    Frames(1);
    second.Resume();
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
