/*
 * Checks the scene-side triggers and buttons that ask for ads, against the fixture's ad service
 * and its simulated time. A trigger hands its action to the manager, the service plays a video,
 * and the finished event brings the manager to run the action. Tests therefore follow one order:
 * create the manager, wait 2.1 seconds for the placements to load, ask for the video, then wait
 * past its end. The direct buttons at the end do without a manager.
 */
#include <gtest/gtest.h>

#include "ads/ads_button.h"
#include "ads/ads_manager_v341.h"
#include "ads/ardentor_ads_trigger.h"
#include "ads/content_ads_button.h"
#include "ads/direct_ads_buttons.h"
#include "ads/ready_ads_trigger.h"
#include "ads/revive_trigger.h"
#include "helpers/ads_fixture.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shooter/controller/vex_game_controller.h"

namespace {

using namespace Platform;
using namespace Ads;

// A round controller as the games have one: a static `instance` and a Revive.
class FixtureController : public Component {
    POCKET_COMPONENT(FixtureController)
public:
    static Ref<FixtureController> instance;
    int revives = 0;
    void Awake() override { instance = this; }
    void Revive() { ++revives; }
    static void Describe(ClassBuilder<FixtureController>&) {}
};
Ref<FixtureController> FixtureController::instance;

class AdsButtonsTest : public TestSupport::AdsFixture {
protected:
    // Runs one frame so that the manager's Start can initialise the service. The placements are
    // not ready yet when this returns, so a test that needs a video waits on.
    AdsManager_v341& Manager() {
        AdsManager_v341& m = world().CreateObject("AdsManager").AddComponent<AdsManager_v341>();
        Frames(1);
        return m;
    }
    // A button with a label, carrying component T.
    template <class T>
    T& OnButton(const std::string& name) {
        GameObject& o = world().CreateObject(name);
        // The button and its child label are made before T, so that T finds both from its first
        // callback on.
        o.AddComponent<Button>();
        world().CreateObject("Label", &o).AddComponent<Text>();
        return o.AddComponent<T>();
    }
    static std::string Label(const Component& c) { return c.gameObject().GetComponentInChildren<Text>()->text; }
    static bool Pressable(const Component& c) { return c.GetComponent<Button>()->interactable; }
};

TEST_F(AdsButtonsTest, GoVideoAdsDoesNothingWithoutAManagerOrAReadyVideo) {
    Ardentor_AdsTrigger& trigger = world().CreateObject("Trigger").AddComponent<Ardentor_AdsTrigger>();
    // Covers both refusals in turn: first there is no manager at all, then one whose video has not
    // loaded. Neither may leave an action behind for a later video to run.
    ASSERT_EQ(AdsManager_v341::instance.Get(), nullptr);
    trigger.GoVideoAds();
    AdsManager_v341& manager = Manager();
    trigger.GoVideoAds();  // not ready yet
    EXPECT_EQ(ads.currentShow(), nullptr);
    EXPECT_FALSE(manager.completeAction);
}

TEST_F(AdsButtonsTest, GoVideoAdsHandsTheClassActionOverAndAFinishedVideoWithoutAControllerDoesNothing) {
    AdsManager_v341& manager = Manager();
    Seconds(2.1f);
    Ardentor_AdsTrigger& trigger = world().CreateObject("Trigger").AddComponent<Ardentor_AdsTrigger>();
    trigger.GoVideoAds();
    ASSERT_NE(ads.currentShow(), nullptr);
    EXPECT_EQ(ads.currentShow()->placementId, "rewardedVideo");
    EXPECT_TRUE(manager.completeAction.SameAs(Ardentor_AdsTrigger::Action()));
    trigger.GoVideoAds();  // a second press while the video plays: the same shared action
    EXPECT_TRUE(manager.completeAction.SameAs(Ardentor_AdsTrigger::Action()));
    // The precondition for what follows: the action does run when the video ends, but with no
    // controller it neither revives anyone nor begins loading a scene.
    ASSERT_EQ(Vexmoor::VexGameController::instance.Get(), nullptr);
    Seconds(10.1f);
    EXPECT_FALSE(manager.completeAction);
    EXPECT_FALSE(engine.sceneLoadPending());
}

TEST_F(AdsButtonsTest, AGamesReviveActionIsSharedAndRevivesTheRunningControllerOncePerWatchedVideo) {
    AdsManager_v341& manager = Manager();
    FixtureController& controller = world().CreateObject("GameController").AddComponent<FixtureController>();
    const CompletionAction& action = ReviveActionOf<FixtureController>();
    EXPECT_TRUE(action.SameAs(ReviveActionOf<FixtureController>()));
    Seconds(2.1f);
    // Two presses during one video must not add up: the count below is 1, not 2.
    ShowRewardedForRevive(action);
    ShowRewardedForRevive(action);  // pressed twice while the video plays
    Seconds(10.1f);
    EXPECT_EQ(controller.revives, 1);
    // The placement has to load again after a show. Without this wait no video would start, and
    // the unchanged count would say nothing about closing one early.
    Seconds(2.1f);
    ShowRewardedForRevive(action);
    ads.CloseShow();  // closed early: no revive
    Seconds(1);
    EXPECT_EQ(controller.revives, 1);
    world().Destroy(controller.gameObject());
    Seconds(2.1f);
    ShowRewardedForRevive(action);
    Seconds(10.1f);  // the game is gone: the action finds no controller
    EXPECT_FALSE(manager.completeAction);
}

TEST_F(AdsButtonsTest, GoPersonalizedAdsShowsThePlainVideo) {
    Manager();
    Seconds(2.1f);
    world().CreateObject("Trigger").AddComponent<Ardentor_AdsTrigger>().GoPersonalizedAds();
    ASSERT_NE(ads.currentShow(), nullptr);
    EXPECT_EQ(ads.currentShow()->placementId, "video");
}

TEST_F(AdsButtonsTest, AdsButtonKeepsItsButtonPressableOnlyWhileARewardedVideoIsReady) {
    AdsButton& keeper = OnButton<AdsButton>("Revive");
    Frames(2);
    EXPECT_TRUE(Pressable(keeper));  // no manager: the button keeps its state
    Manager();
    // No further frame is needed, because Manager() has run one in which the keeper already met a
    // manager without a loaded video.
    EXPECT_FALSE(Pressable(keeper));
    Seconds(2.1f);
    EXPECT_TRUE(Pressable(keeper));
    // Started on the service directly, past the manager: a playing video is no longer a ready one,
    // so the button locks again within a frame.
    ads.Show("rewardedVideo");
    Frames(1);
    EXPECT_FALSE(Pressable(keeper));
}

TEST_F(AdsButtonsTest, APendingRequestIsConsumedOnceAtTheNextSceneStart) {
    // The last row is taken from the settings like the others but shows nothing, so a request is
    // used up whether or not it leads to an ad.
    const struct {
        const char* request;
        bool shows;
    } cases[] = {{"PersonalizedAds", true}, {"video", true}, {"rewardedVideo", false}};
    AdsManager_v341& manager = Manager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        Seconds(8.2f);  // any earlier ad over, the placements loaded again
        ReadyAdsTrigger& ready = world().CreateObject("Menu").AddComponent<ReadyAdsTrigger>();
        ready.placementId = c.request;
        ready.SetAdsTrigger();
        // The second call writes the same key again, so two presses still leave one request and
        // one show.
        ready.SetAdsTrigger();
        EXPECT_EQ(Settings::GetString(kPendingAdKey), c.request);
        // The service counts shows over the whole test, so each row is measured from its own
        // start.
        const int before = ads.showsStarted();
        GoAdsEnterScene& enter = world().CreateObject("Enter").AddComponent<GoAdsEnterScene>();
        Frames(1);
        EXPECT_EQ(enter.placementId, c.request);
        EXPECT_FALSE(Settings::HasKey(kPendingAdKey));
        EXPECT_EQ(ads.showsStarted() - before, c.shows ? 1 : 0);
        // A second scene start finds the key gone, and the count must stay where the first one
        // left it.
        world().CreateObject("EnterAgain").AddComponent<GoAdsEnterScene>();
        Frames(1);
        EXPECT_EQ(ads.showsStarted() - before, c.shows ? 1 : 0);
    }
    // Without a manager the request cannot be shown, yet it must still be deleted, or it would
    // wait for some later scene.
    world().Destroy(manager.gameObject());
    Frames(1);
    Settings::Store().SetString(kPendingAdKey, "video");
    world().CreateObject("NoManager").AddComponent<GoAdsEnterScene>();
    Frames(1);
    EXPECT_FALSE(Settings::HasKey(kPendingAdKey));
}

TEST_F(AdsButtonsTest, DirectButtonsShowTheirPlacementsStateAndArePressableOnlyWhenReady) {
    VideoAdsButton& video = OnButton<VideoAdsButton>("Video");
    RewardedAdsButton& rewarded = OnButton<RewardedAdsButton>("Rewarded");
    ContentAdsButton& content = OnButton<ContentAdsButton>("Content");
    const std::vector<const Component*> buttons{&video, &rewarded, &content};
    Frames(1);
    // No manager exists in this test, so the buttons themselves have initialised the service.
    EXPECT_TRUE(ads.isInitialized());
    for (const Component* b : buttons) {
        EXPECT_EQ(Label(*b), "Waiting");
        EXPECT_FALSE(Pressable(*b));
    }
    Seconds(2.1f);
    for (const Component* b : buttons) {
        EXPECT_EQ(Label(*b), "Ready");
        EXPECT_TRUE(Pressable(*b));
    }
    video.GetComponent<Button>()->Press();
    ASSERT_NE(ads.currentShow(), nullptr);
    EXPECT_EQ(ads.currentShow()->placementId, "video");
    Frames(1);
    // Readiness belongs to each placement: playing "video" locks its own button, while the
    // rewarded one still reads Ready.
    EXPECT_FALSE(Pressable(video));
    EXPECT_EQ(Label(video), "Waiting");
    EXPECT_EQ(Label(rewarded), "Ready");
}

TEST_F(AdsButtonsTest, DirectButtonsLogTheFailuresOnly) {
    OnButton<VideoAdsButton>("Video");
    ContentAdsButton& content = OnButton<ContentAdsButton>("Content");
    Frames(1);
    content.ShowAd();  // not ready: fails at once
    Frames(1);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "The ad did not finish due to an error."));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Video failed to show"));
    // The video must be loaded here, so that the next call really starts a show which CloseShow
    // can cut short; that counts as skipped, not as failed.
    Seconds(2.1f);
    content.ShowAd();
    ads.CloseShow();
    Frames(1);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "The player skipped the video - DO NOT REWARD!"));
}

TEST_F(AdsButtonsTest, ARewardedButtonsVideoStillRunsTheManagersPendingActionOnce) {
    AdsManager_v341& manager = Manager();
    RewardedAdsButton& rewarded = OnButton<RewardedAdsButton>("Rewarded");
    Seconds(2.1f);
    int runs = 0;
    // Set by hand, because the rewarded button shows its video without handing the manager an
    // action. The manager still hears the finished event and runs whatever is pending, then clears
    // it.
    manager.completeAction = CompletionAction([&runs] { ++runs; });
    rewarded.ShowRewardedVideo();
    Seconds(10.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(manager.completeAction);
}

}  // namespace
