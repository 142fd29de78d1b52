/*
 * Animation components are given clips built in code, moved on by frames or by a state's time plus
 * Sample, and then judged by the object's transform or colour. AnimationTest adds the
 * AnimationSystem, which has to be in the engine for Frames to move clips. Its helpers attach
 * clips without automatic play, so most tests decide when a clip starts. The clips are locals
 * handed over by address, and what is adjusted during play (time, speed, weight, layer, wrap mode)
 * is reached by clip name through the component.
 */
#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/animation/animated_color.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_system.h"
#include "platform/core/game_object.h"

using namespace Platform;

namespace {

// The smallest colour-bearing component, standing in for renderers and UI elements.
class Tinted : public Component, public AnimatedColor {
    POCKET_COMPONENT(Tinted)
public:
    // Public so that a test can read the colour an animation wrote without going through the
    // interface.
    Color color;
    Color animatedColor() const override { return color; }
    void SetAnimatedColor(Color c) override { color = c; }
    static void Describe(ClassBuilder<Tinted>&) {}
};

class AnimationTest : public TestSupport::EngineFixture {
protected:
    AnimationTest() { engine.AddSystem<AnimationSystem>(); }

    // A clip moving x from `from` to `to` over one second.
    static AnimationClip SlideX(const char* name, float from, float to) {
        // With from equal to to, the clip is a constant pose. The blending tests use that: x then
        // depends only on the clip weights and not on how many frames have run.
        AnimationClip c;
        c.name = name;
        c.PositionKeys().Key(0, Vec3(from, 0, 0)).Key(1, Vec3(to, 0, 0));
        return c;
    }

    // The callback sets the component up as it is being added, so automatic play is off before it
    // could start a clip.
    Animation& Animated(GameObject& o, std::initializer_list<AnimationClip*> list) {
        return o.AddComponent<Animation>([&](Animation& a) {
            a.playAutomatically = false;
            for (AnimationClip* c : list) a.AddClip(c);
        });
    }
};

TEST_F(AnimationTest, SamplingAtATimeGivesTheKeyedValue) {
    AnimationClip clip;
    clip.name = "Keys";
    // The three tracks have different key times: position has a key at 1, scale and rotation do
    // not. At time 1 those two must therefore be interpolated between their keys at 0 and 2.
    clip.PositionKeys().Key(0, Vec3(0, 0, 0)).Key(1, Vec3(2, 4, 0)).Key(2, Vec3(2, 0, 0));
    clip.ScaleKeys().Key(0, Vec3(1)).Key(2, Vec3(3));
    clip.RotationKeys().Key(0, Vec3(0)).Key(2, Vec3(0, 90, 0));
    GameObject& o = world().CreateObject("Box");
    Animation& anim = Animated(o, {&clip});
    anim.Play("Keys");
    struct Case {
        float time;
        Vec3 position;
        float scale;
        float yaw;
    };
    // At 0.5 position is half way to its second key, (1, 2, 0), while scale and yaw are a quarter
    // along their two seconds: 1 + 2 * 0.25 = 1.5 and 90 * 0.25 = 22.5. At 1.5 y is half way down
    // from 4 to 2 and x holds at 2.
    for (const Case& c : {Case{0, {0, 0, 0}, 1, 0}, Case{0.5f, {1, 2, 0}, 1.5f, 22.5f}, Case{1, {2, 4, 0}, 2, 45},
                          Case{1.5f, {2, 2, 0}, 2.5f, 67.5f}, Case{2, {2, 0, 0}, 3, 90}}) {
        // Setting the time and sampling poses the object at an exact moment. No frame runs, so the
        // time does not move on before the pose is read.
        anim["Keys"]->time = c.time;
        anim.Sample();
        EXPECT_NEAR(o.localPosition().x, c.position.x, 1e-4) << c.time;
        EXPECT_NEAR(o.localPosition().y, c.position.y, 1e-4) << c.time;
        EXPECT_NEAR(o.localScale().z, c.scale, 1e-4) << c.time;
        EXPECT_NEAR(o.localEulerAngles().y, c.yaw, 1e-2) << c.time;
    }
}

TEST_F(AnimationTest, SmoothKeysPassThroughTheKeysAndEaseAtTheEnds) {
    AnimationCurve curve;
    curve.interpolation = Interpolation::Smooth;
    curve.AddKey(0, 0);
    curve.AddKey(1, 1);
    curve.AddKey(2, 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
    // Outside the keyed range the curve holds its nearest key, here 0 on both sides, and does not
    // continue the slope.
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 0);
    EXPECT_LT(curve.Evaluate(0.1f), 0.1f);  // eases out of the first key, slower than a line
    EXPECT_NEAR(curve.Evaluate(0.5f), curve.Evaluate(1.5f), 1e-5);  // symmetric keys, symmetric curve
}

TEST_F(AnimationTest, AClipPlaysWithGameTimeAndStopsAtItsEnd) {
    AnimationClip slide = SlideX("Slide", 0, 1);
    GameObject& o = world().CreateObject("Box");
    Animation& anim = Animated(o, {&slide});
    anim.Play("Slide");
    // Thirty frames are half a second of game time. The tolerance of 0.02 allows for about one
    // frame, which moves x by 1/60.
    Frames(30);
    EXPECT_NEAR(o.localPosition().x, 0.5f, 0.02f);
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(o.localPosition().x, 0.5f, 0.02f);  // a paused game holds the pose
    // The clip resumes from about 0.5, so it needs some 30 more frames to end. Running 40 leaves a
    // margin.
    Time::SetTimeScale(1);
    Frames(40);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_FLOAT_EQ(o.localPosition().x, 1);  // the last pose stays
    EXPECT_FLOAT_EQ(anim["Slide"]->time, 0);   // rewound
}

TEST_F(AnimationTest, ANegativeSpeedPlaysBackwards) {
    AnimationClip slide = SlideX("Slide", 0, 1);
    GameObject& o = world().CreateObject("Box");
    Animation& anim = Animated(o, {&slide});
    anim.Play("Slide");
    Frames(45);
    // The position is read back, not assumed to be 0.75, so the next check measures only the
    // backward quarter second.
    const float reached = o.localPosition().x;
    anim["Slide"]->speed = -1;
    Frames(15);
    EXPECT_NEAR(o.localPosition().x, reached - 0.25f, 0.02f);
    // About half a second is left above zero, which 30 frames use up. The other ten would show a
    // clip that ran on below its start.
    Frames(40);
    EXPECT_NEAR(o.localPosition().x, 0, 1e-5);  // back at the start, where it stops
    EXPECT_FALSE(anim.IsPlaying("Slide"));
}

TEST_F(AnimationTest, ACrossFadeEndsOnTheTargetClip) {
    AnimationClip walk = SlideX("Walk", 5, 5);
    AnimationClip hurt = SlideX("Hurt", -5, -5);
    // Looping rules out a clip's own end as the reason Walk stops. Only the finished fade can do
    // it.
    walk.wrapMode = hurt.wrapMode = WrapMode::Loop;
    GameObject& o = world().CreateObject("Enemy");
    Animation& anim = Animated(o, {&walk, &hurt});
    anim.Play("Walk");
    // One frame lets Walk pose the object at full weight before the fade begins.
    Frames(1);
    anim.CrossFade("Hurt", 0.5f);
    Frames(15);  // a quarter second: half way
    EXPECT_TRUE(anim.IsPlaying("Walk"));
    EXPECT_NEAR(anim["Hurt"]->weight, 0.5f, 0.02f);
    // With weight w on Hurt, x is 5 * (1 - w) - 5 * w, which is 0 at one half. An error of 0.02 in
    // the weight shifts x by 10 * 0.02, hence the wider 0.2 here.
    EXPECT_NEAR(o.localPosition().x, 0, 0.2f);
    // That makes 35 frames since CrossFade, past the 30 the fade lasts, so Walk has been stopped
    // and the weight is exactly 1.
    Frames(20);
    EXPECT_FALSE(anim.IsPlaying("Walk"));
    EXPECT_TRUE(anim.IsPlaying("Hurt"));
    EXPECT_FLOAT_EQ(anim["Hurt"]->weight, 1);
    EXPECT_FLOAT_EQ(o.localPosition().x, -5);
}

TEST_F(AnimationTest, PlayingAClipStopsOnlyItsOwnLayerAndHigherLayersBlendOver) {
    AnimationClip move = SlideX("Move", 2, 2);
    AnimationClip coin = SlideX("Coin", 4, 4);
    move.wrapMode = coin.wrapMode = WrapMode::Loop;
    GameObject& o = world().CreateObject("Player");
    Animation& anim = Animated(o, {&move, &coin});
    anim.Play("Move");
    // The layer must change before Play. On the layer it shares with Move, playing Coin would stop
    // Move.
    anim["Coin"]->layer = 1;
    anim.Play("Coin");
    anim["Coin"]->weight = 0.5f;
    Frames(2);
    EXPECT_TRUE(anim.IsPlaying("Move"));
    // 2 * 0.5 + 4 * 0.5 = 3. Adding the layers without taking weight from the lower one would give
    // 4.
    EXPECT_FLOAT_EQ(o.localPosition().x, 3);  // half of the coin clip over the move clip
}

TEST_F(AnimationTest, WrapModesDecideWhereTimePastTheEndSamples) {
    AnimationClip slide = SlideX("Slide", 0, 1);
    GameObject& o = world().CreateObject("Box");
    Animation& anim = Animated(o, {&slide});
    struct Case {
        WrapMode mode;
        float time;
        float x;
    };
    // On a one-second clip, Loop takes 1.25 to 0.25 and wraps -0.25 up to 0.75, PingPong runs back
    // from the end to 2 - 1.25 = 0.75, and the last two modes hold the final key at 1.
    for (const Case& c : {Case{WrapMode::Loop, 1.25f, 0.25f}, Case{WrapMode::Loop, -0.25f, 0.75f},
                          Case{WrapMode::PingPong, 1.25f, 0.75f}, Case{WrapMode::ClampForever, 3, 1},
                          Case{WrapMode::Once, 3, 1}}) {
        // Play is called again for each case, so the clip is playing before its mode and time are
        // set on the state.
        anim.Play("Slide");
        anim["Slide"]->wrapMode = c.mode;
        anim["Slide"]->time = c.time;
        anim.Sample();
        EXPECT_NEAR(o.localPosition().x, c.x, 1e-5) << int(c.mode);
    }
}

TEST_F(AnimationTest, AColourTrackDrivesTheColouredComponentOfAChildFoundByPath) {
    AnimationClip flash;
    flash.name = "Flash";
    // The path is relative to the object that carries the Animation. Red stays at 1 while green
    // and alpha fall to 0, so those two show how far the track has got.
    flash.ColorKeys("Model").Key(0, Color{1, 1, 1, 1}).Key(1, Color{1, 0, 0, 0});
    GameObject& unit = world().CreateTemplate("Unit");
    GameObject& model = world().CreateObject("Model", &unit);
    model.AddComponent<Tinted>();
    unit.AddComponent<Animation>([&](Animation& a) { a.clip = &flash; });  // plays automatically
    // The clip plays on the copy. Its path must lead to the copy's own Model, not to the one the
    // template holds.
    GameObject& copy = world().Instantiate(unit);
    Frames(30);
    const Color c = copy.Find("Model")->GetComponent<Tinted>()->color;
    EXPECT_NEAR(c.g, 0.5f, 0.02f);
    EXPECT_NEAR(c.a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(model.GetComponent<Tinted>()->color.g, 1);  // the template is left alone
}

TEST_F(AnimationTest, ClipsInTheFieldsAnswerByNameWhileTheSceneIsStillBeingBuilt) {
    AnimationClip idle = SlideX("Idle", 0, 1);
    AnimationClip move = SlideX("Move", 0, 1);
    // Until EndBuild the component exists but has not been created in the engine's sense, so
    // lookups by name have to work from the clip and clips fields alone.
    world().BeginBuild();
    Animation& anim = world().CreateObject("Unit").AddComponent<Animation>([&](Animation& a) {
        a.clip = &idle;
        a.clips = {&move};
    });
    ASSERT_NE(anim["Move"], nullptr);  // creation has not run yet
    // This speed is set on a state handed out early. The last check shows that creation keeps that
    // state and does not replace it with a fresh one.
    anim["Move"]->speed = 2;
    EXPECT_EQ(anim.GetClip("Idle"), &idle);
    world().EndBuild();
    // The default clip and the list are counted together.
    EXPECT_EQ(anim.GetClipCount(), 2);
    EXPECT_TRUE(anim.IsPlaying("Idle"));  // plays automatically
    EXPECT_FLOAT_EQ(anim["Move"]->speed, 2);
}

TEST_F(AnimationTest, UnknownClipNamesWarnAndChangeNothing) {
    AnimationClip slide = SlideX("Slide", 0, 1);
    GameObject& o = world().CreateObject("Box");
    Animation& anim = Animated(o, {&slide});
    anim.Play("Missing");
    anim.CrossFade("Missing");
    EXPECT_FALSE(anim.isPlaying());
    // An unknown name gives null, so a caller has to check before using the state.
    EXPECT_EQ(anim.GetState("Missing"), nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "has no clip \"Missing\""));
}

TEST_F(AnimationTest, AnUnnamedDefaultClipWarnsInsteadOfPlaying) {
    AnimationClip unnamed = SlideX("", 0, 1);
    GameObject& o = world().CreateObject("Box");
    Animation& anim = o.AddComponent<Animation>([&](Animation& a) {
        a.clip = &unnamed;
        a.playAutomatically = false;
    });
    // Both ways to reach the clip are tried, as the default and by its empty name. Neither may
    // start it.
    anim.Play();
    anim.Play("");
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "default clip without a name"));
}

}  // namespace
