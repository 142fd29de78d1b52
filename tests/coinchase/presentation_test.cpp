// The coin-chase presentation effects: the camera shake, the screen intro that plays while the
// game is paused, and the model's idle life.
#include <gtest/gtest.h>

#include <cmath>

#include "coinchase/pel_animate_ui.h"
#include "coinchase/pel_idle_animation.h"
#include "coinchase/pel_shake_camera.h"
#include "helpers/engine_fixture.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state.h"
#include "platform/camera/camera.h"
#include "platform/core/time.h"
#include "platform/resources/resources.h"
#include "platform/standard_systems.h"

namespace {

using namespace Platform;
using namespace Pelbrook;

// These effects need no coin-chase scene, so each test builds only the objects it watches.
class CoinChasePresentationTest : public TestSupport::EngineFixture {
protected:
    CoinChasePresentationTest() { InstallStandardSystems(engine); }

    GameObject& MakeCamera() {
        GameObject& camera = world().CreateObject("Main Camera");
        camera.SetTag(Name("MainCamera"));
        // Away from the origin on each axis, so a shake that ended at zero would not pass for one
        // that returned to rest.
        camera.SetPosition(Vec3(1, 8, -6));
        camera.AddComponent<Camera>();
        return camera;
    }
    // A clip of `length` seconds that moves the object's x from 0 to `length`.
    static AnimationClip* Slide(const char* name, float length, WrapMode mode = WrapMode::Once) {
        // With linear keys x equals the seconds played, so a test can read the playback time
        // straight from the position.
        return &Resources::Make<AnimationClip>(std::string("tests/coinchase/") + name, [&](AnimationClip& c) {
            c.PositionKeys().Key(0, Vec3(0)).Key(length, Vec3(length, 0, 0)).Linear();
            c.wrapMode = mode;
        });
    }
};

TEST_F(CoinChasePresentationTest, TheShakeWaitsItsDelayMovesOnlyAlongItsStrengthAndEndsAtRest) {
    GameObject& camera = MakeCamera();
    camera.AddComponent<PelShakeCamera>([](PelShakeCamera& s) {
        s.delay = 2;
        s.strength = Vec3(0.5f, 0, 0);
    });
    const Vec3 rest = camera.position();
    // Stops three frames short of the 2 s delay; the 60 frames after it cover the shake itself.
    Seconds(1.95f);
    EXPECT_EQ(camera.position(), rest);
    float widest = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        const Vec3 off = camera.position() - rest;
        // Exactly zero, not nearly: an axis without strength must not be touched at all.
        EXPECT_EQ(off.y, 0);
        EXPECT_EQ(off.z, 0);
        // The offsets vary from frame to frame, so only the widest is held against the bounds:
        // above 0 and at most the strength.
        widest = std::max(widest, std::fabs(off.x));
    }
    EXPECT_GT(widest, 0);
    EXPECT_LE(widest, 0.5f);
    Frames(10);
    EXPECT_EQ(camera.position(), rest);
    EXPECT_FALSE(camera.GetComponent<PelShakeCamera>()->isShaking);
}

TEST_F(CoinChasePresentationTest, StartShakeShakesAgainAtFullStrength) {
    GameObject& camera = MakeCamera();
    PelShakeCamera& shake = camera.AddComponent<PelShakeCamera>([](PelShakeCamera& s) {
        // Nothing may move until the message comes, which the 30 frames before it check.
        s.playOnAwake = false;
        s.strength = Vec3(0.4f);
        s.shakeTime = 0.3f;
    });
    const Vec3 rest = camera.position();
    Frames(30);
    EXPECT_EQ(camera.position(), rest);
    camera.SendMessage(Name("StartShake"));
    Frames(1);
    EXPECT_NE(camera.position(), rest);
    // One frame takes the strength from 0.4 to 0.32. The field itself fades during a shake, so
    // code that reads it then does not get the configured value.
    EXPECT_FLOAT_EQ(shake.strength.x, 0.4f * 0.8f);
    // Outlasts the 0.3 s shake, after which the camera is exactly at rest again.
    Seconds(0.5f);
    EXPECT_EQ(camera.position(), rest);
}

TEST_F(CoinChasePresentationTest, TheIntroPlaysThroughInRealTimeWhilePausedAndAgainOnEachShowing) {
    auto intro = Slide("Intro", 0.5f);
    GameObject& screen = world().CreateObject("Screen");
    screen.AddComponent<Animation>([&](Animation& a) {
        a.clip = intro;
        // The clip does not start by itself, so movement seen here comes from PelAnimateUI.
        a.playAutomatically = false;
    });
    PelAnimateUI& ui = screen.AddComponent<PelAnimateUI>([&](PelAnimateUI& u) { u.introAnimation = intro; });
    // With game time stopped, the intro can advance only by real time.
    Time::SetTimeScale(0);
    Seconds(0.25f);
    // The tolerance of 0.04 allows for about two frames of difference.
    EXPECT_NEAR(screen.position().x, 0.25f, 0.04f);
    // At 0.65 s the clip of 0.5 s is over, and the screen has to stay at its last position.
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(screen.position().x, 0.5f);
    EXPECT_FALSE(ui.isAnimating);
    // Showing the screen again starts the intro from the beginning: after one frame x is near 0
    // and no longer at 0.5.
    screen.SetActive(false);
    screen.SetActive(true);
    Frames(1);
    EXPECT_LT(screen.position().x, 0.1f);
    EXPECT_TRUE(ui.isAnimating);
    Time::SetTimeScale(1);
}

TEST_F(CoinChasePresentationTest, TheModelPlaysItsIntroThenIdleThenARandomClipAfterAPause) {
    auto hello = Slide("Hello", 1);
    auto idle = Slide("Idle", 2, WrapMode::Loop);
    auto dance = Slide("Dance", 1, WrapMode::Loop);
    GameObject& model = world().CreateObject("Pip");
    Animation& animation = model.AddComponent<Animation>([&](Animation& a) {
        a.playAutomatically = false;
        // The dance clip is left out of this list on purpose to match its use below:
        // PelIdleAnimation has to make it playable itself.
        a.clips = {hello, idle};
    });
    PelIdleAnimation& life = model.AddComponent<PelIdleAnimation>([&](PelIdleAnimation& l) {
        l.firstAnimation = hello;
        l.idleAnimation = idle;
        l.randomAnimations = {dance};
        // The lower and upper bound of the random wait, in seconds.
        l.randomAnimationDelay = Vec2(3, 4);
    });
    Frames(2);
    EXPECT_TRUE(animation.IsPlaying("Hello"));
    Seconds(1.05f);
    EXPECT_TRUE(animation.IsPlaying("Idle"));
    // Idle began about 1 s after the start, so this is roughly 2.9 s into it, just under the
    // shortest wait of 3 s. The later 1.3 s bring it to about 4.2 s, past the longest wait of 4 s,
    // so the dance is due whatever was drawn.
    Seconds(2.8f);
    EXPECT_FALSE(animation.IsPlaying("Dance"));
    EXPECT_GE(life.animationDelay, 3);
    EXPECT_LE(life.animationDelay, 4);
    Seconds(1.3f);
    EXPECT_TRUE(animation.IsPlaying("Dance"));
}

TEST_F(CoinChasePresentationTest, WithoutRandomClipsTheModelStaysIdle) {
    auto hello = Slide("ShortHello", 0.5f);
    auto idle = Slide("Idle", 2, WrapMode::Loop);
    GameObject& model = world().CreateObject("Pip");
    Animation& animation = model.AddComponent<Animation>([&](Animation& a) {
        a.playAutomatically = false;
        a.clips = {hello, idle};
    });
    model.AddComponent<PelIdleAnimation>([&](PelIdleAnimation& l) {
        l.firstAnimation = hello;
        l.idleAnimation = idle;
    });
    // Far longer than the intro, so a choice from the empty list would have had time to happen.
    Seconds(20);
    EXPECT_TRUE(animation.IsPlaying("Idle"));
}

}  // namespace
