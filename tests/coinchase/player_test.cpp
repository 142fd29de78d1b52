// The coin-chase character: running to its target, flying, the three timed states, death and
// the eased rescale.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "helpers/coinchase_fixture.h"
#include "platform/core/time.h"

namespace {

using namespace Platform;
using namespace Pelbrook;
using CoinChaseTest::CoinChaseFixture;

class CoinChasePlayerTest : public CoinChaseFixture {
protected:
    // The character, standing still at the origin: nothing steers it but the test.
    PelPlayer& StillPlayer() {
        PelGameController& controller = Load();
        // Disabled only after Load has built the scene: the controller no longer steers the
        // character, but it is still there to be told of a death and to end the game.
        controller.SetEnabled(false);
        return Player();
    }
    float Now() const { return float(Time::time()); }
};

TEST_F(CoinChasePlayerTest, RunsAtItsSpeedAndStopsExactlyOnTheTarget) {
    PelPlayer& p = StillPlayer();
    p.SetTargetPosition(Vec3(1, 0, 0));
    Frames(1);
    // At a speed of 3 units a second and 60 frames a second, one frame covers 0.05.
    EXPECT_NEAR(Character().position().x, 0.05f, 1e-4f);
    // One unit takes 20 frames, so the remaining frames would carry the character past the target
    // if the last step were not cut to the distance left. The exact comparison depends on that.
    Frames(30);
    EXPECT_EQ(Character().position(), Vec3(1, 0, 0));
    const Quat facing = Character().rotation();
    Frames(5);
    EXPECT_EQ(Character().rotation(), facing);  // on the target it keeps its facing
}

TEST_F(CoinChasePlayerTest, AMultiplierAboveOneDoublesTheSpeedAndFlies) {
    PelPlayer& p = StillPlayer();
    // The smallest animator controller that will do: the two parameters the character writes, and
    // one layer with a single state.
    Animator& animator = Character().AddComponent<Animator>([](Animator& a) {
        a.controller = &Resources::Make<AnimatorController>("test/coinchase/Pip", [](AnimatorController& c) {
            c.AddFloat("Speed");
            c.AddBool("IsFlying");
            c.AddLayer("Base Layer").AddState("Idle");
        });
    });
    p.animatorObject = &animator;
    p.SetSpeedMultiplier(2);
    EXPECT_TRUE(animator.GetBool("IsFlying"));
    p.SetTargetPosition(Vec3(0, 0, 5));
    Frames(1);
    // Twice the normal step: 3 times 2 over 60 gives 0.1.
    EXPECT_NEAR(Character().position().z, 0.1f, 1e-4f);
    EXPECT_NEAR(animator.GetFloat("Speed"), 5.0f, 0.01f);
    p.SetSpeedMultiplier(1);
    EXPECT_FALSE(animator.GetBool("IsFlying"));
}

TEST_F(CoinChasePlayerTest, EachTimedStateLastsItsTimeAndARepeatRestartsIt) {
    struct Case {
        const char* op;
        // A pointer to member lets one loop read a different flag for each state.
        bool PelPlayer::*flag;
        const char* effect;  // shown while on, or none
        float seconds;
    };
    const Case cases[] = {{"GoImmortal", &PelPlayer::isImmortal, "Shield", 5},
                          {"GoKiller", &PelPlayer::isKiller, "Aura", 4},
                          {"GoTiny", &PelPlayer::isTiny, nullptr, 6}};
    for (const Case& c : cases) {
        // Each case loads the scene again, so no state is left over from the one before.
        PelPlayer& p = StillPlayer();
        Character().SendMessage(Name(c.op));
        if (c.effect) {
            EXPECT_TRUE(Character().Find(c.effect)->activeSelf()) << c.op;
        }
        Seconds(2);
        Character().SendMessage(Name(c.op));  // the full time again, from now
        // For GoImmortal this is 4.9 s after the repeat but 6.9 s after the first message, beyond
        // the 5 s that one alone would give. The next 0.2 s pass the end, which also rules out
        // that the two times are added to 10 s.
        Seconds(c.seconds - 0.1f);
        EXPECT_TRUE(p.*c.flag) << c.op;
        Seconds(0.2f);
        EXPECT_FALSE(p.*c.flag) << c.op;
        if (c.effect) {
            EXPECT_FALSE(Character().Find(c.effect)->activeSelf()) << c.op;
        }
    }
}

TEST_F(CoinChasePlayerTest, WhilePausedTheStatesDoNotRunOutAndTheCharacterStands) {
    PelPlayer& p = StillPlayer();
    p.GoImmortal();
    p.SetTargetPosition(Vec3(3, 0, 0));
    Time::SetTimeScale(0);
    // Twice the length of the immortal state passes in frames while game time stands still.
    Seconds(10);
    EXPECT_TRUE(p.isImmortal);
    EXPECT_EQ(Character().position(), Vec3(0));
    Time::SetTimeScale(1);
}

TEST_F(CoinChasePlayerTest, DyingEndsTheGameOnceAndNeverWhileImmortal) {
    PelPlayer& p = StillPlayer();
    PelGameController& controller = Controller();
    p.GoImmortal();
    p.Die();
    EXPECT_FALSE(p.isDead);
    EXPECT_FALSE(controller.isGameOver);
    // Cleared by hand rather than by waiting 5 s, so the next Die meets the same character without
    // its protection.
    p.isImmortal = false;
    Character().SendMessage(Name("Die"), ObjectRef());  // the argument of an enemy's touch is ignored
    EXPECT_TRUE(p.isDead);
    EXPECT_TRUE(controller.isGameOver);
    EXPECT_FALSE(Character().activeSelf());
    // The character is already dead and inactive; a second call must pass without an error line.
    p.Die();
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CoinChasePlayerTest, TinyEasesToHalfInAboutASecondAndBackToFullSizeAfterItsTime) {
    PelPlayer& p = StillPlayer();
    p.GoTiny();
    Seconds(0.5f);
    const float halfway = Character().localScale().x;
    // A straight line from 1 to 0.5 over a second would be at 0.75 here. Less than 0.7 shows that
    // the easing starts fast and slows down.
    EXPECT_LT(halfway, 0.7f);
    EXPECT_GT(halfway, 0.5f);
    Seconds(0.6f);
    // Exactly half, so the easing has to finish on its target value and not merely come close to
    // it.
    EXPECT_EQ(Character().localScale(), Vec3(0.5f));
    // The waits add up to 6.3 s, past the tiny state's 6 s, and the following 1.2 s leave room for
    // the growth back.
    Seconds(5.2f);
    Seconds(1.2f);
    EXPECT_FALSE(p.isTiny);
    EXPECT_EQ(Character().localScale(), Vec3(1));
}

TEST_F(CoinChasePlayerTest, MessagesOfNoSizeOrPlaceAreIgnored) {
    PelPlayer& p = StillPlayer();
    const float inf = std::numeric_limits<float>::infinity();
    // A NaN would spread through every later position, an infinite speed has no usable step, and a
    // huge negative size would turn the model inside out; each message has to leave the old value
    // in place.
    Character().SendMessage(Name("SetTargetPosition"), Vec3(std::nanf(""), 0, 0));
    Character().SendMessage(Name("SetSpeedMultiplier"), inf);
    Character().SendMessage(Name("Rescale"), -1e30f);
    // Longer than a rescale takes, so a bad size would have reached the character by now.
    Seconds(1.5f);
    EXPECT_EQ(p.targetPosition, Vec3(0));
    EXPECT_EQ(p.speedMultiplier, 1);
    EXPECT_GT(Character().localScale().x, 0);
}

}  // namespace
