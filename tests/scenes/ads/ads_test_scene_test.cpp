/*
 * Opens the ad test screen with the standard systems and persistent objects installed, and checks
 * its labels, its buttons and what it leaves behind. Simulated time drives the ads: placements
 * become ready after about two seconds, so tests wait 2.1 before relying on one.
 */
#include <gtest/gtest.h>

#include "ads/ads_manager_v341.h"
#include "helpers/engine_fixture.h"
#include "platform/ads/ad_service.h"
#include "platform/standard_systems.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/common/persistent_objects.h"
#include "shell/msg.h"

namespace {

using namespace Platform;

class AdsTestScene : public TestSupport::EngineFixture {
protected:
    AdsTestScene() {
        InstallStandardSystems(engine);
        Scenes::PersistentObjects::Install(engine);
    }
    AdService& ads() { return *AdService::Current(); }
    // Reads the text straight from the scene, so the named button and its Label child must exist.
    std::string Label(const char* button) {
        return world().Find(std::string("AdsTestCanvas/") + button + "/Label")->GetComponent<Text>()->text;
    }
};

TEST_F(AdsTestScene, ShowsLiveStatesAndTheConsoleBehindItsLogButton) {
    ASSERT_TRUE(engine.LoadSceneNow("AdsTest"));
    Frames(1);
    for (const char* b : {"VideoAdsButton", "RewardedAdsButton", "ContentAdsButton"}) EXPECT_EQ(Label(b), "Waiting");
    Seconds(2.1f);
    for (const char* b : {"VideoAdsButton", "RewardedAdsButton", "ContentAdsButton"}) EXPECT_EQ(Label(b), "Ready");
    Shell::Msg& console = *Shell::Msg::instance;
    EXPECT_FALSE(console.scrollViewObj->activeSelf());
    world().Find("AdsTestCanvas/LogButton")->GetComponent<Button>()->Press();
    EXPECT_TRUE(console.scrollViewObj->activeSelf());
    // The press is made directly on the button, without a pointer, and has to start the placement
    // named "video".
    world().Find("AdsTestCanvas/VexmoorPlainVideo")->GetComponent<Button>()->Press();
    ASSERT_NE(ads().currentShow(), nullptr);
    EXPECT_EQ(ads().currentShow()->placementId, "video");
}

TEST_F(AdsTestScene, ItsButtonsHearNothingOnceTheScreenIsLeft) {
    // Two visits, so that listeners left behind by each would add up and show in the count at the
    // end.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(engine.LoadSceneNow("AdsTest"));
        Frames(1);
        ASSERT_TRUE(engine.LoadSceneNow("Hub"));
        Frames(1);
    }
    Seconds(2.1f);
    int runs = 0;
    Ads::AdsManager_v341::instance->ShowRewardedVideoAds(Ads::CompletionAction([&runs] { ++runs; }));
    Seconds(10.2f);  // the finished event finds the freed buttons gone, and forgets them
    EXPECT_EQ(runs, 1);
    // The completion ran once, and the one remaining listener does not belong to either visit's
    // screen.
    EXPECT_EQ(ads().listenerCount(), 1);
}

TEST_F(AdsTestScene, RefusesAScreenshotParameterItDoesNotTake) {
    // The parameter is set before the load, and the problem is read right after it with no frame
    // between, so the scene has to refuse it while loading.
    engine.params().Set("show", "PersonalizedAds");
    ASSERT_TRUE(engine.LoadSceneNow("AdsTest"));
    EXPECT_NE(engine.params().Problem().find("show"), std::string::npos);
}

}  // namespace
