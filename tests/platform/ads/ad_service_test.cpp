/*
 * Runs the simulated ad service through loading, showing, closing and failing, and checks
 * placement states and the events its listeners hear. A placement has to be initialised and then
 * loaded before it can be shown, and it loads again after each show. Events are queued and
 * delivered when the service advances, so a test runs a frame or some seconds before it reads
 * them. One test makes services of its own and advances them by hand, because the behaviour is
 * chosen at construction.
 */
#include <gtest/gtest.h>

#include "helpers/ads_fixture.h"
#include "platform/ads/ad_identifier.h"
#include "platform/core/time.h"

namespace {

using namespace Platform;
using TestSupport::AdsEventRecorder;
using Strings = std::vector<std::string>;

class AdServiceTest : public TestSupport::AdsFixture {};

// Keeps the results passed to a one-shot callback. As a component it can be destroyed while a show
// is still running.
class ShowResultOwner : public Component {
    POCKET_COMPONENT(ShowResultOwner)
public:
    std::vector<ShowResult> results;
    void Heard(ShowResult r) { results.push_back(r); }
    static void Describe(ClassBuilder<ShowResultOwner>&) {}
};

TEST_F(AdServiceTest, PlacementsLoadOnUnscaledTimeAfterInitialiseAndUnknownIdsAreNotAvailable) {
    AdsEventRecorder& heard = Recorder();
    EXPECT_EQ(ads.GetPlacementState("video"), PlacementState::NotAvailable);
    Time::SetTimeScale(0);  // a paused game does not hold the ads back
    ads.Initialize(kDefaultAdsGameId, true);
    Frames(1);
    // Initialising only begins the load. The placements become ready within the 2.1 seconds below.
    EXPECT_EQ(ads.GetPlacementState("rewardedVideo"), PlacementState::Waiting);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    Seconds(2.1f);
    EXPECT_TRUE(ads.IsReady("video"));
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
    EXPECT_EQ(ads.GetPlacementState("PersonalizedAds"), PlacementState::NotAvailable);
    EXPECT_EQ(ads.GetPlacementState(""), PlacementState::NotAvailable);
    EXPECT_EQ(heard.events, (Strings{"ready video", "ready rewardedVideo"}));
    EXPECT_TRUE(ads.testMode());
}

TEST_F(AdServiceTest, OnlyTheFirstInitialiseCounts) {
    AdsEventRecorder& heard = Recorder();
    ReadyAds();
    // Both arguments differ from the first call. If they counted, the placements would be disabled
    // and test mode would be on.
    ads.Initialize("not an id", true);
    Seconds(3);
    EXPECT_TRUE(ads.IsReady("video"));
    EXPECT_FALSE(ads.testMode());
    // The two ready events of the first load, with no error and no second load.
    EXPECT_EQ(heard.events.size(), 2u);
}

TEST_F(AdServiceTest, AMalformedIdentifierDisablesAdsAndReportsAnError) {
    // Too short, too long, a letter among the digits, and a leading space: an identifier is seven
    // digits and nothing else.
    for (const char* id : {"", "123456", "12345678", "12a4567", " 1234567"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(IsWellFormedAdsGameId(id));
    }
    EXPECT_TRUE(IsWellFormedAdsGameId("0000000"));
    AdsEventRecorder& heard = Recorder();
    ads.Initialize("12a4567", false);
    Seconds(3);
    EXPECT_EQ(ads.GetPlacementState("video"), PlacementState::Disabled);
    EXPECT_EQ(ads.GetPlacementState("rewardedVideo"), PlacementState::Disabled);
    ASSERT_EQ(heard.events.size(), 1u);
    // Only the beginning is compared, since the wording of the error is free to change.
    EXPECT_EQ(heard.events[0].rfind("error ", 0), 0u);
}

TEST_F(AdServiceTest, AShowThatIsNotReadyFailsAtOnceAndEventsWaitForTheNextFrame) {
    AdsEventRecorder& heard = Recorder();
    ads.Show("rewardedVideo");
    // Show queues the failure without calling listeners, so a listener is not entered from inside
    // the caller's own call.
    EXPECT_TRUE(heard.events.empty());
    Frames(1);
    EXPECT_EQ(heard.events, (Strings{"finished rewardedVideo Failed"}));
    EXPECT_EQ(ads.currentShow(), nullptr);
}

TEST_F(AdServiceTest, AWatchedAdPlaysItsLengthIsNotReadyMeanwhileAndLoadsAgain) {
    AdsEventRecorder& heard = Recorder();
    ReadyAds();
    heard.events.clear();
    // A show also runs on unscaled time, so it must play to its end at scale 0.
    Time::SetTimeScale(0);
    ads.Show("rewardedVideo");
    ASSERT_NE(ads.currentShow(), nullptr);
    EXPECT_TRUE(ads.currentShow()->rewarded);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    EXPECT_TRUE(ads.IsReady("video"));
    // This placement is ready, yet the request fails because another ad is on screen, and the
    // running show carries on.
    ads.Show("video");  // one ad at a time
    Seconds(float(AdService::kRewardedSeconds) - 0.5f);
    EXPECT_EQ(heard.events, (Strings{"started rewardedVideo", "finished video Failed"}));
    // Together the two waits pass the end of the ad by 0.1 seconds.
    Seconds(0.6f);
    EXPECT_EQ(heard.events.back(), "finished rewardedVideo Finished");
    EXPECT_EQ(ads.currentShow(), nullptr);
    // A used placement must load again before its next show.
    EXPECT_EQ(ads.GetPlacementState("rewardedVideo"), PlacementState::Waiting);
    Seconds(2.1f);
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
}

TEST_F(AdServiceTest, ThePlainVideoClosesAfterItsSkipDelayTheRewardedOneAtAnyTime) {
    AdsEventRecorder& heard = Recorder();
    ReadyAds();
    heard.events.clear();
    ads.Show("video");
    Frames(1);
    // Still within the skip delay, so the request to close is refused and the ad goes on.
    EXPECT_FALSE(ads.CloseShow());
    Seconds(float(AdService::kVideoSkipAfter));
    EXPECT_TRUE(ads.CloseShow());
    Frames(1);
    EXPECT_EQ(heard.events, (Strings{"started video", "finished video Skipped"}));

    ads.Show("rewardedVideo");
    ads.SetShowPaused(true);  // the player is asked whether to give up the reward
    // Longer than a rewarded ad lasts. The show is still there because its clock stands while
    // paused.
    Seconds(20);
    ASSERT_NE(ads.currentShow(), nullptr);
    EXPECT_TRUE(ads.CloseShow());
    Frames(1);
    EXPECT_EQ(heard.events.back(), "finished rewardedVideo Skipped");
}

TEST_F(AdServiceTest, TheRunsBehaviourDecidesWhatTheNextAdsDo) {
    struct Case {
        AdBehaviour behaviour;
        Strings events;  // after a rewarded show and 12 seconds, leaving out the reloads' ready
        PlacementState stateAfterLoad;
    };
    const Case cases[] = {
        {AdBehaviour::Watch, {"started rewardedVideo", "finished rewardedVideo Finished"}, PlacementState::Ready},
        {AdBehaviour::Skip, {"started rewardedVideo", "finished rewardedVideo Skipped"}, PlacementState::Ready},
        {AdBehaviour::Fail, {"started rewardedVideo", "finished rewardedVideo Failed"}, PlacementState::Ready},
        {AdBehaviour::Unready, {"finished rewardedVideo Failed"}, PlacementState::NoFill},
    };
    for (const Case& c : cases) {
        AdService service({.behaviour = c.behaviour});
        service.Initialize(kDefaultAdsGameId, false);
        // Covers the load before the listener is added, so the first ready events are not
        // recorded.
        service.Advance(2.5);
        EXPECT_EQ(service.GetPlacementState("video"), c.stateAfterLoad);
        AdsEventRecorder& heard = world().CreateObject("R").AddComponent<AdsEventRecorder>();
        service.AddListener(heard);
        service.Show("rewardedVideo");
        // 720 steps of a sixtieth make 12 seconds, enough for a watched ad to finish.
        for (int i = 0; i < 12 * 60; ++i) service.Advance(1.0 / 60);
        // A finished show starts a new load, whose ready events are not what the table compares.
        std::erase_if(heard.events, [](const std::string& e) { return e.starts_with("ready"); });
        EXPECT_EQ(heard.events, c.events) << "behaviour " << int(c.behaviour);
    }
    AdBehaviour parsed{};
    EXPECT_TRUE(ParseAdBehaviour("unready", parsed));
    EXPECT_EQ(parsed, AdBehaviour::Unready);
    // Names are matched in lower case only.
    EXPECT_FALSE(ParseAdBehaviour("Watch", parsed));
}

TEST_F(AdServiceTest, DestroyedListenersAreSkippedAndForgottenAndARepeatedRegistrationHearsOnce) {
    AdsEventRecorder& stays = Recorder("Stays");
    // The recorder is registered already, so this repeat must neither raise the count nor double
    // its events.
    ads.AddListener(stays);
    GameObject& goner = world().CreateObject("Goner");
    ads.AddListener(goner.AddComponent<AdsEventRecorder>());
    EXPECT_EQ(ads.listenerCount(), 2);
    world().Destroy(goner);
    Frames(1);
    ReadyAds();
    EXPECT_EQ(stays.events, (Strings{"ready video", "ready rewardedVideo"}));
    // The destroyed listener is dropped from the list when events are delivered.
    EXPECT_EQ(ads.listenerCount(), 1);
}

TEST_F(AdServiceTest, AOneShotCallbackHearsItsShowOnceAndNotAfterItsOwnerIsGone) {
    ReadyAds();
    ShowResultOwner& owner = world().CreateObject("Owner").AddComponent<ShowResultOwner>();
    ads.Show("video", ShowCallback::To(owner, &ShowResultOwner::Heard));
    // Long enough for the plain video to play to its end without being closed.
    Seconds(7);
    EXPECT_EQ(owner.results, std::vector<ShowResult>{ShowResult::Finished});

    // The placement has to load again before the second show can start.
    Seconds(2.1f);
    GameObject& gone = world().CreateObject("Gone");
    ads.Show("video", ShowCallback::To(gone.AddComponent<ShowResultOwner>(), &ShowResultOwner::Heard));
    world().Destroy(gone);
    Seconds(7);  // the result finds its owner freed, and is dropped
    EXPECT_EQ(ads.currentShow(), nullptr);
}

TEST_F(AdServiceTest, TheContentInterfaceShowsTheSamePlacements) {
    AdContentService& content = ads.content();
    EXPECT_TRUE(content.IsSupported());
    EXPECT_EQ(content.GetPlacementContent("PersonalizedAds"), nullptr);
    // Taken before initialising and kept. Its state is read from the service each time, so it goes
    // from not available to ready without being fetched again.
    PlacementContent* rewarded = content.GetPlacementContent("rewardedVideo");
    ASSERT_NE(rewarded, nullptr);
    EXPECT_EQ(rewarded->state(), PlacementState::NotAvailable);
    content.Initialize(kDefaultAdsGameId, false);
    Seconds(2.1f);
    EXPECT_TRUE(content.IsReady("rewardedVideo"));
    EXPECT_EQ(rewarded->state(), PlacementState::Ready);
    EXPECT_TRUE(rewarded->isShowableAd());
    rewarded->Show({});
    // A placement counts as waiting while its own ad is on screen.
    EXPECT_EQ(rewarded->state(), PlacementState::Waiting);
    ASSERT_NE(ads.currentShow(), nullptr);
}

}  // namespace
