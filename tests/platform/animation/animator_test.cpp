/*
 * An Animator is run on a small two-layer controller and checked through its current state names,
 * normalized times and parameters. The fixture builds the controller once per test, and Make
 * attaches it to a new object. From there Play and the parameter setters steer the machine, while
 * Frames lets states run out and transitions fire. The layers advance independently, so several
 * tests check that one stays put while the other moves.
 */
#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"

using namespace Platform;

namespace {

class AnimatorTest : public TestSupport::EngineFixture {
protected:
    AnimatorTest() {
        engine.AddSystem<AnimationSystem>();
        controller.name = "Enemy";
        controller.AddFloat("Speed");
        controller.AddBool("IsFlying");
        auto base = controller.AddLayer("Base Layer");
        // The first state added to a layer is the one it starts in: Spawn here and Idle on the
        // second layer.
        base.AddState("Spawn", 1.0f);
        base.AddState("Walk", 0.5f).Loop();
        base.AddState("Fly", 0.5f).Loop();
        base.AddState("Run", 0.5f).Loop();
        // A transition without a condition fires when its source state has run its length, so
        // Spawn gives way to Walk after one second. Jump returns to Idle the same way after 0.4
        // seconds.
        base.AddTransition("Spawn", "Walk");
        base.AddTransition("Walk", "Fly").WhenTrue("IsFlying");
        base.AddTransition("Fly", "Walk").WhenFalse("IsFlying");
        // Greater is strict: a Speed of exactly 3 stays in Walk and 3.5 leaves it.
        base.AddTransition("Walk", "Run").When("Speed", ConditionMode::Greater, 3);
        auto jump = controller.AddLayer("Jump Layer");
        jump.AddState("Idle");
        jump.AddState("Jump", 0.4f);
        jump.AddTransition("Jump", "Idle");
    }
    Animator& Make() {
        return world().CreateObject("Enemy").AddComponent<Animator>([&](Animator& a) { a.controller = &controller; });
    }
    AnimatorController controller;
};

TEST_F(AnimatorTest, AStateMachineLeavesSpawnAfterItsLength) {
    Animator& a = Make();
    EXPECT_EQ(a.GetCurrentStateName(0), "Spawn");
    // 57 frames are 0.95 of Spawn's one second. Five more make 62, just past its end.
    Frames(57);
    EXPECT_TRUE(a.IsInState("Spawn"));
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.95f, 0.01f);
    Frames(5);
    EXPECT_TRUE(a.IsInState("Walk"));
    EXPECT_EQ(a.GetCurrentStateName(1), "Idle");
}

TEST_F(AnimatorTest, ParametersDriveTransitions) {
    Animator& a = Make();
    // Jumps over the second spent in Spawn, so the conditions on Walk can be tested at once.
    a.Play("Walk");
    a.SetFloat("Speed", 3);  // not above the threshold
    Frames(2);
    EXPECT_TRUE(a.IsInState("Walk"));
    a.SetBool("IsFlying", true);
    // One frame is enough: a changed parameter is acted on in the next step, without waiting for
    // the looping Walk to finish its cycle.
    Frames(1);
    EXPECT_TRUE(a.IsInState("Fly"));
    EXPECT_TRUE(a.GetBool("IsFlying"));
    a.SetBool("IsFlying", false);
    Frames(1);
    EXPECT_TRUE(a.IsInState("Walk"));
    a.SetFloat("Speed", 3.5f);
    Frames(1);
    EXPECT_TRUE(a.IsInState("Run"));
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 3.5f);
}

TEST_F(AnimatorTest, PlayFindsTheLayerThatHoldsTheStateAndStartsItOver) {
    Animator& a = Make();
    // No layer is named. Jump is found on layer 1, and layer 0 must stay in Spawn.
    a.Play("Jump");
    EXPECT_TRUE(a.IsInState("Jump", 1));
    EXPECT_TRUE(a.IsInState("Spawn", 0));
    // Twelve frames are 0.2 seconds, half of Jump, so a Play that did not restart the state would
    // read about 0.5 below.
    Frames(12);
    a.Play("Jump");  // from its start again
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(1).normalizedTime, 0);
    // 26 frames are 0.43 seconds from the restart, just over Jump's 0.4.
    Frames(26);
    EXPECT_TRUE(a.IsInState("Idle", 1));
}

TEST_F(AnimatorTest, UnknownNamesWarnOnceAndReadAsZero) {
    Animator& a = Make();
    for (int i = 0; i < 3; ++i) a.SetFloat("Sped", 2);
    EXPECT_FLOAT_EQ(a.GetFloat("Sped"), 0);
    // The three writes and the read share a single warning. This is counted before Play("Dance")
    // adds its own.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    a.Play("Dance");
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no state \"Dance\""));
    EXPECT_TRUE(a.IsInState("Spawn"));
}

TEST_F(AnimatorTest, AnAnimatorNotYetActiveReadsAsInItsFirstState) {
    GameObject& o = world().CreateObject("Enemy");
    // Inactive before the Animator is added, so the component has not started when it is asked for
    // its states.
    o.SetActive(false);
    Animator& a = o.AddComponent<Animator>([&](Animator& x) { x.controller = &controller; });
    EXPECT_TRUE(a.IsInState("Spawn"));
    EXPECT_EQ(a.GetCurrentStateName(1), "Idle");
    // There are only layers 0 and 1. An index past them gives an empty name.
    EXPECT_EQ(a.GetCurrentStateName(2), "");
}

TEST_F(AnimatorTest, ReactivationStartsOverWithTheDefaults) {
    Animator& a = Make();
    a.SetBool("IsFlying", true);
    // Spawn takes 60 of these frames. The flag set at the start is still true when Walk is
    // reached, so Walk moves on to Fly within the rest.
    Frames(70);
    EXPECT_TRUE(a.IsInState("Fly"));
    a.gameObject().SetActive(false);
    // Switching off and on again discards both the state and the parameters. Code that needs a
    // flag afterwards has to set it again.
    a.gameObject().SetActive(true);
    EXPECT_TRUE(a.IsInState("Spawn"));
    EXPECT_FALSE(a.GetBool("IsFlying"));
}

}  // namespace
