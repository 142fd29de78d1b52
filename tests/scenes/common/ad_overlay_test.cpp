/*
 * Shows ads over a small scene and checks the overlay that covers it: countdown, skip and close
 * buttons, the question before giving up a reward, focus, input and sound. The fixture loads the
 * scene, focuses its button, waits until the ads are ready and then stops scaled time. From there
 * a test starts a show through the ad service, steps frames and reads the overlay's objects by
 * path. The scene's click counter tells whether input leaked through to the game below.
 */
#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/ads/ad_identifier.h"
#include "platform/ads/ad_service.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/scene_registry.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/standard_systems.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/common/ad_overlay.h"
#include "scenes/common/persistent_objects.h"
#include "scenes/kit/ui_kit.h"

namespace {

using namespace Platform;

// Global because the scene is built by a plain function that cannot reach the fixture; the
// fixture's constructor resets it.
int g_sceneClicks = 0;

// A scene with one focused button of its own, under the overlay.
void BuildUnderneath(SceneContext& scene) {
    GameObject& canvas = Scenes::Kit::MakeCanvas(scene.world, "Canvas", 0);
    Button& button = Scenes::Kit::MakeButton(canvas, "SceneButton", Scenes::Kit::Place::Centre({0, 0}, {200, 80}), "GO");
    button.onClick.AddListener([] { ++g_sceneClicks; });
    Scenes::Kit::MakeEventSystem(scene.world, &button.gameObject());
}
// Constructed before the tests start, which makes the scene loadable by this name.
const SceneRegistration underneath("AdOverlayUnderneath", &BuildUnderneath);

class AdOverlayTest : public TestSupport::EngineFixture {
protected:
    AdOverlayTest() {
        InstallStandardSystems(engine);
        Scenes::PersistentObjects::Install(engine);
        g_sceneClicks = 0;
        engine.LoadSceneNow("AdOverlayUnderneath");
        EventSystem::current()->SetSelectedGameObject(world().Find("Canvas/SceneButton"));
        ads().Initialize(kDefaultAdsGameId, false);
        // Long enough for the placements to become ready, so each test can call Show straight
        // away.
        Seconds(2.1f);
        Time::SetTimeScale(0);  // a game at its end or paused: the ad runs on unscaled time
    }
    // Ducking is global audio state. A test that stops in the middle of an ad would otherwise
    // leave the sound lowered for the next one.
    ~AdOverlayTest() override { AudioListener::SetDucking(1); }

    AdService& ads() { return *AdService::Current(); }
    Input& input() { return engine.GetSystem<InputSystem>()->input(); }
    Scenes::AdOverlay& overlay() { return *world().FindObjectOfType<Scenes::AdOverlay>(); }
    GameObject& Part(const char* path) { return *world().Find(std::string("AdOverlay/Screen/") + path); }
    std::string Countdown() { return Part("Countdown").GetComponent<Text>()->text; }
    // A missing part and an inactive one, or one under an inactive parent, all count as not shown.
    bool Shown(const char* path) {
        const GameObject* o = world().Find(std::string("AdOverlay/Screen/") + path);
        return o && o->activeInHierarchy();
    }
    // Press and release each get a frame of their own; fed within one frame, the press could go
    // unseen.
    void Tap(const char* button) {
        input().FeedButton(Name(button), true);
        Frames(1);
        input().FeedButton(Name(button), false);
        Frames(1);
    }
};

TEST_F(AdOverlayTest, ThePlainVideoCountsDownToItsSkipButtonAtTimeScaleZero) {
    ads().Show("video");
    Frames(1);
    ASSERT_TRUE(overlay().showing());
    EXPECT_EQ(Countdown(), "Skip in 3");
    EXPECT_FALSE(Shown("SkipButton"));
    EXPECT_FALSE(Shown("CloseButton"));
    Seconds(2);
    // The countdown rounds up: a little over two of the three seconds have passed, so just under
    // one is left and it reads 1.
    EXPECT_EQ(Countdown(), "Skip in 1");
    EXPECT_GT(Part("Progress/Fill").GetComponent<Image>()->fillAmount(), 0.3f);
    Seconds(1.1f);
    ASSERT_TRUE(Shown("SkipButton"));
    // Focus moves to the skip button as it appears, which is why the Submit tapped next ends the
    // ad and does not press the scene's button.
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), &Part("SkipButton"));
    Tap("Submit");
    EXPECT_EQ(ads().currentShow(), nullptr);
    EXPECT_FALSE(overlay().showing());
    EXPECT_FALSE(Shown("Card"));
    EXPECT_EQ(g_sceneClicks, 0);
    // The scene's own focus comes back.
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), world().Find("Canvas/SceneButton"));
}

TEST_F(AdOverlayTest, TheRewardedVideosCloseButtonAsksFirstAndHoldsTheAdMeanwhile) {
    ads().Show("rewardedVideo");
    Frames(1);
    EXPECT_EQ(Countdown(), "Reward in 10");
    ASSERT_TRUE(Shown("CloseButton"));
    Part("CloseButton").GetComponent<Button>()->Press();
    Frames(1);
    ASSERT_TRUE(Shown("Confirm"));
    const double held = ads().currentShow()->elapsed;
    // Longer than the ad's ten seconds, so it would have finished by now if the question did not
    // hold it.
    Seconds(15);
    ASSERT_NE(ads().currentShow(), nullptr);
    EXPECT_DOUBLE_EQ(ads().currentShow()->elapsed, held);

    Tap("Cancel");  // takes the question back
    EXPECT_FALSE(Shown("Confirm"));
    Seconds(1);
    // Once the question is taken back, the ad goes on from where it was held.
    EXPECT_GT(ads().currentShow()->elapsed, held);
    Tap("Cancel");  // asks again
    ASSERT_TRUE(Shown("Confirm"));
    // The question opens with focus on resuming, so giving up the reward takes a deliberate move
    // to the other button.
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), &Part("Confirm/ResumeButton"));
    Part("Confirm/GiveUpButton").GetComponent<Button>()->Press();
    Frames(1);
    EXPECT_EQ(ads().currentShow(), nullptr);
    EXPECT_FALSE(overlay().showing());
}

TEST_F(AdOverlayTest, TheGameBelowGetsNoInputAndTheSoundIsDuckedWhileTheAdShows) {
    ads().Show("rewardedVideo");
    Frames(1);
    // Held down until the end of the test and not released, so the last check can find it again
    // once the ad is gone.
    input().FeedButton(Name("Fire1"), true);
    input().FeedKey(KeyCode::Q, true);
    Frames(2);
    EXPECT_FALSE(Input::GetButton(Name("Fire1")));
    EXPECT_FALSE(Input::GetKey(KeyCode::Q));
    EXPECT_FLOAT_EQ(AudioListener::ducking(), overlay().duckedGain);
    {
        // Reads made while this object lives see the real input, as the overlay's own interface
        // needs. The braces end its life before the checks that follow.
        const Input::InterfaceRead reading;
        EXPECT_TRUE(Input::GetButton(Name("Fire1")));
    }
    // Arrows and Submit stay on the overlay: the scene's button is never pressed.
    input().FeedAxis(Name("Horizontal"), -1);
    Frames(2);
    input().FeedAxis(Name("Horizontal"), 0);
    Frames(1);
    EXPECT_EQ(g_sceneClicks, 0);
    Seconds(10);
    EXPECT_EQ(ads().currentShow(), nullptr);
    EXPECT_FLOAT_EQ(AudioListener::ducking(), 1);
    // One more frame after the ad's end, after which the game sees the button that is still held.
    Frames(1);
    EXPECT_TRUE(Input::GetButton(Name("Fire1")));
}

}  // namespace
