/*
 * Drives the controller's score through kills, direct changes and rock hits on the shared test
 * stage, then reads back what was counted and what is shown. The counted total moves at once,
 * while the shown score climbs towards it frame by frame, so the tests step frames between a
 * change and a look at the text. Settings in the config take effect only at the next load.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shooter/shooter_fixture.h"

using namespace Platform;
using namespace Vexmoor;
using ShooterTest::RoundSpec;

namespace {

class ScoreTest : public ShooterTest::ShooterFixture {
protected:
    // Fifty enemies without a spawn delay give the tests live targets within a few frames.
    ScoreTest() { config.rounds = {RoundSpec{"ROUND 1", 50, 0}}; }
    // The text of the newest bonus popup.
    std::string LastPopup() {
        std::string text = "<none>";
        std::vector<GameObject*> roots;
        world().Roots(roots);
        // The last match wins, so this relies on roots being listed in the order they were made.
        for (GameObject* r : roots)
            if (r->name() == "Popup")
                if (GameObject* t = r->Find("Text")) text = t->GetComponent<Text>()->text;
        return text;
    }
};

TEST_F(ScoreTest, KillBonusShowsTheMultipliedBonusAndAddsItTimesTheRoundedMultiplier) {
    struct Case {
        float multiplier;
        const char* shown;
        float added;
    };
    // The bonus is 10. The popup shows 10 times the exact multiplier, but the score uses a rounded
    // one with halves going to the even number: 1.5 and 2.5 both become 2 and add 20, and 0.75
    // becomes 1 and adds 10.
    const Case cases[] = {{1, "+10", 10}, {2, "+20", 20}, {1.5f, "+15", 20}, {2.5f, "+25", 20}, {0.75f, "+7.5", 10}};
    for (const Case& k : cases) {
        // A fresh load per case starts the count at zero, so it can be compared with one bonus.
        VexGameController& c = Load();
        Frames(2);
        c.scoreMultiplier = k.multiplier;
        Kill(1);
        EXPECT_EQ(LastPopup(), k.shown) << k.multiplier;
        EXPECT_FLOAT_EQ(c.scoreCount, k.added) << k.multiplier;
    }
}

TEST_F(ScoreTest, TheShownScoreCountsUpGraduallyRoundedUpInThePattern) {
    VexGameController& c = Load();
    EXPECT_EQ(TextOf("Game/Score"), "00000");
    c.ChangeScore(42);
    EXPECT_EQ(TextOf("Game/Score"), "00000");  // the real score moved, the shown one not yet
    Frames(1);
    // One frame closes a sixth of the gap, about 7 of 42. The four literal zeros below fit because
    // the result has one digit.
    const float afterOne = 42 * (10.0f / 60);
    EXPECT_NEAR(c.score, afterOne, 1e-3f);
    EXPECT_EQ(TextOf("Game/Score"), "0000" + std::to_string(int(std::ceil(afterOne))));
    Seconds(3);
    EXPECT_EQ(TextOf("Game/Score"), "00042");
    // Brings the total to 123456, one digit more than the pattern holds.
    c.ChangeScore(123456 - 42);
    Seconds(5);
    EXPECT_EQ(TextOf("Game/Score"), "123456");
}

TEST_F(ScoreTest, AnEnemyHitTwiceLethallyBeforeItIsGoneDiesOnce) {
    VexGameController& c = Load();
    Frames(2);
    VexEnemy* enemy = Enemies().front();
    // Each hit alone exceeds the enemy's health of 3. No frame runs between them, so the later
    // hits and Die still reach the same object.
    for (int hit = 0; hit < 3; ++hit) enemy->gameObject().SendMessage(Name("ChangeHealth"), -5.0f);
    enemy->gameObject().SendMessage(Name("Die"));
    EXPECT_EQ(c.killCount, 1);
    EXPECT_FLOAT_EQ(c.scoreCount, 10);
    Frames(1);
    EXPECT_EQ(c.killCount, 1);
}

TEST_F(ScoreTest, ABrokenRockPaysItsScoreOnceHoweverManyShotsReachIt) {
    VexGameController& c = Load();
    GameObject& rockObject = world().CreateObject("Rock");
    VexRock& rock = rockObject.AddComponent<VexRock>([](VexRock& r) {
        r.destroyable = true;
        r.health = 5;
    });
    (void)rock;
    GameObject& shot = world().Instantiate(Player()->shotObject->gameObject());
    Frames(1);
    c.scoreMultiplier = 2;
    rockObject.NotifyTriggerEnter(shot);
    rockObject.NotifyTriggerEnter(shot);
    // With the multiplier at 2, 6000 is one payment; paying for both contacts would give 12000.
    EXPECT_FLOAT_EQ(c.scoreCount, 6000);
    EXPECT_EQ(LastPopup(), "+6000");
}

}  // namespace
