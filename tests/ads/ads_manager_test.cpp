/*
 * Checks how the ad managers turn results from the ad service into at most one run of a pending
 * action. The newer manager keeps the action in completeAction and listens for events, so tests
 * either play a video on simulated time or call its handlers directly. The older one gets the
 * result through its own callback. Counters captured by the actions show how often they ran, and
 * the console or log shows what was reported.
 */
#include <gtest/gtest.h>

#include "ads/ads_manager_v208.h"
#include "ads/ads_manager_v341.h"
#include "helpers/ads_fixture.h"

namespace {

using namespace Platform;
using Ads::AdsManager_v208;
using Ads::AdsManager_v341;
using Ads::CompletionAction;
using Strings = std::vector<std::string>;

class AdsManagerTest : public TestSupport::AdsFixture {
protected:
    AdsManager_v341& Manager(const std::string& name = "AdsManager") {
        AdsManager_v341& m = world().CreateObject(name).AddComponent<AdsManager_v341>();
        Frames(1);  // start: listens and initialises
        return m;
    }
    CompletionAction Counting(int& runs) {
        // Holds the counter by reference, so the counter must outlive every run of the action.
        return CompletionAction([&runs] { ++runs; });
    }
    // Delivers an ad-finished event from the service to every listener.
    void Finish(AdsManager_v341& m, const char* placement, ShowResult result) { m.OnAdFinished(placement, result); }
};

TEST_F(AdsManagerTest, CreationMakesItTheInstanceOnAPersistentObjectAndStartInitialisesTheService) {
    AdsManager_v341& m = Manager();
    EXPECT_EQ(AdsManager_v341::instance.Get(), &m);
    EXPECT_TRUE(m.gameObject().persistent());
    EXPECT_EQ(m.gameId, kDefaultAdsGameId);
    EXPECT_TRUE(ads.isInitialized());
    EXPECT_FALSE(m.IsRewardedVideoAdsAvailable());
    // One frame after Start the video is still loading; 2.1 seconds are enough for it to become
    // available.
    Seconds(2.1f);
    EXPECT_TRUE(m.IsRewardedVideoAdsAvailable());
    EXPECT_TRUE(Log::Contains(LogLevel::Debug, "placementId = rewardedVideo"));
}

TEST_F(AdsManagerTest, TheAdFinishedTableForBothPlacementsWithAndWithoutAPendingAction) {
    struct Case {
        const char* placement;
        ShowResult result;
        bool pending;
        const char* line;   // on the console, "" for none
        int runs;           // of the pending action
        bool stillPending;
    };
    // Only a finished rewarded video runs the action. A skip or failure of either placement drops
    // it, while a finished plain video leaves it pending. The value 7 is none of the known results
    // and must change nothing and print nothing.
    const Case cases[] = {
        {"rewardedVideo", ShowResult::Finished, true, "The ads finished.", 1, false},
        {"rewardedVideo", ShowResult::Finished, false, "The ads finished.", 0, false},
        {"rewardedVideo", ShowResult::Skipped, true, "The ads skipped.", 0, false},
        {"rewardedVideo", ShowResult::Failed, true, "The ads did not finish due to an error.", 0, false},
        {"rewardedVideo", ShowResult(7), true, "", 0, true},
        {"video", ShowResult::Finished, true, "The ads finished.", 0, true},
        {"video", ShowResult::Skipped, true, "The ads skipped.", 0, false},
        {"video", ShowResult::Failed, true, "The ads did not finish due to an error.", 0, false},
        {"video", ShowResult(7), false, "", 0, false},
    };
    MakeConsole();
    AdsManager_v341& m = Manager();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.placement) + " " + std::to_string(int(c.result)) + (c.pending ? " pending" : ""));
        int runs = 0;
        // Set anew for each row before the event is sent. A row that leaves its action pending
        // leaves one that refers to a counter of the past iteration, and this assignment replaces
        // it before it could run.
        m.completeAction = c.pending ? Counting(runs) : CompletionAction();
        const std::size_t before = ConsoleLines().size();
        Finish(m, c.placement, c.result);
        const Strings lines = ConsoleLines();
        if (*c.line) {
            // The console keeps the lines of earlier rows, so one new line means before + 1, and
            // it is the last.
            ASSERT_EQ(lines.size(), before + 1);
            EXPECT_EQ(lines.back(), c.line);
        } else {
            EXPECT_EQ(lines.size(), before);
        }
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(bool(m.completeAction), c.stillPending);
    }
}

TEST_F(AdsManagerTest, OneWatchedVideoRunsTheActionOnceEvenIfAnotherFinishedFollows) {
    AdsManager_v341& m = Manager();
    Seconds(2.1f);
    int runs = 0;
    m.ShowRewardedVideoAds(Counting(runs));
    ASSERT_NE(ads.currentShow(), nullptr);
    // The extra 0.1 seconds carries the clock past the end of the video, so the finished event has
    // arrived before the check.
    Seconds(float(AdService::kRewardedSeconds) + 0.1f);
    EXPECT_EQ(runs, 1);
    Finish(m, "rewardedVideo", ShowResult::Finished);  // a second video, shown past the manager
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(m.completeAction.ToString(), "none");
}

TEST_F(AdsManagerTest, ShowingWhileNotReadyKeepsTheEarlierActionAndShowsNothing) {
    AdsManager_v341& m = Manager();
    int first = 0, second = 0;
    m.completeAction = Counting(first);
    // The manager is one frame old and has no video loaded, so the new action is refused, not
    // stored. The event below then runs the first one.
    m.ShowRewardedVideoAds(Counting(second));
    EXPECT_EQ(ads.currentShow(), nullptr);
    Finish(m, "rewardedVideo", ShowResult::Finished);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(AdsManagerTest, ShowAdsShowsThePlainVideoForItsTwoRequestNamesOnly) {
    const struct {
        const char* pid;
        bool shows;
    } cases[] = {{"video", true}, {"PersonalizedAds", true}, {"rewardedVideo", false}, {"", false}, {"Video", false}};
    AdsManager_v341& m = Manager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pid);
        // Gives the placement time to load before every request. Otherwise a row that expects no
        // show could pass merely because no video was ready. The names are matched exactly:
        // "Video" with a capital shows nothing.
        Seconds(2.1f);
        m.ShowAds(c.pid);
        ASSERT_EQ(ads.currentShow() != nullptr, c.shows);
        if (c.shows) {
            EXPECT_EQ(ads.currentShow()->placementId, "video");
            // Lets the video end, so that the next row starts with no current show.
            Seconds(float(AdService::kVideoSeconds) + 0.1f);
        }
    }
}

TEST_F(AdsManagerTest, AnAdErrorIsLoggedAndDropsThePendingAction) {
    MakeConsole();
    AdsManager_v341& m = Manager();
    int runs = 0;
    m.completeAction = Counting(runs);
    m.OnAdError("no network");
    EXPECT_EQ(ConsoleLines(), Strings{"Error Msg: no network"});
    // With the action dropped, a video finished later has nothing left to pay out.
    EXPECT_FALSE(m.completeAction);
}

TEST_F(AdsManagerTest, ASecondManagerBecomesTheInstanceAndBothHearEveryEvent) {
    MakeConsole();
    AdsManager_v341& first = Manager("First");
    AdsManager_v341& second = Manager("Second");
    EXPECT_EQ(AdsManager_v341::instance.Get(), &second);
    Seconds(2.1f);
    int firstRuns = 0, secondRuns = 0;
    // Only the second manager asks for the video, but the finished event reaches both, so each
    // runs its own pending action once. Both also print the start and the end, which makes four
    // lines.
    first.completeAction = Counting(firstRuns);
    second.ShowRewardedVideoAds(Counting(secondRuns));
    Seconds(float(AdService::kRewardedSeconds) + 0.1f);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 1);
    EXPECT_EQ(ConsoleLines(), (Strings{"The ads started.", "The ads started.", "The ads finished.", "The ads finished."}));
}

TEST_F(AdsManagerTest, TheOlderManagerRewardsThroughItsOwnResultCallback) {
    AdsManager_v208& old = world().CreateObject("Old").AddComponent<AdsManager_v208>();
    Frames(1);
    EXPECT_EQ(AdsManager_v208::instance.Get(), &old);
    EXPECT_FALSE(ads.isInitialized());  // it initialises nothing itself
    EXPECT_FALSE(old.IsAdsAvailable());
    // This manager leaves initialising to others, so the fixture has to bring the service to the
    // ready state.
    ReadyAds();
    int runs = 0;
    old.ShowAd(Counting(runs));
    Seconds(float(AdService::kRewardedSeconds) + 0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Video completed - Offer a reward to the player"));

    const struct {
        ShowResult result;
        LogLevel level;
        const char* line;
    } cases[] = {{ShowResult::Failed, LogLevel::Error, "Video failed to show"},
                 {ShowResult::Skipped, LogLevel::Warning, "Video was skipped - Do NOT reward the player"}};
    for (const auto& c : cases) {
        // Called directly, since the video above gave only the finished result. Each failure has
        // its own log level.
        old.HandleShowResult(c.result);
        EXPECT_TRUE(Log::Contains(c.level, c.line));
    }
    // Still 1 from the watched video: neither the failure nor the skip has rewarded again.
    EXPECT_EQ(runs, 1);
}

}  // namespace
