/*
 * Checks that the message console and the ads manager exist once each, whichever scene opens first
 * and however many loads follow. Install is called before any scene is loaded, and the loads then
 * create whatever is missing.
 */
#include <gtest/gtest.h>

#include "ads/ads_manager_v341.h"
#include "helpers/engine_fixture.h"
#include "platform/standard_systems.h"
#include "scenes/common/persistent_objects.h"
#include "shell/msg.h"

namespace {

using namespace Platform;

class PersistentObjectsTest : public TestSupport::EngineFixture {
protected:
    PersistentObjectsTest() {
        InstallStandardSystems(engine);
        Scenes::PersistentObjects::Install(engine);
    }
    void ExpectOneOfEach() {
        EXPECT_EQ(world().FindObjectsOfType<Shell::Msg>(true).size(), 1u);
        EXPECT_EQ(world().FindObjectsOfType<Ads::AdsManager_v341>(true).size(), 1u);
    }
};

TEST_F(PersistentObjectsTest, AreMadeOnceWhicheverSceneOpensFirst) {
    for (const char* first : {"Level1", "Hub"}) {
        SCOPED_TRACE(first);
        // Each first scene gets an engine of its own, since objects made for the previous one
        // would hide a scene that fails to make them.
        Engine fresh;
        InstallStandardSystems(fresh);
        Scenes::PersistentObjects::Install(fresh);
        ASSERT_TRUE(fresh.LoadSceneNow(first));
        fresh.Step(1.0f / 60);
        EXPECT_EQ(fresh.world().FindObjectsOfType<Shell::Msg>(true).size(), 1u);
        ASSERT_EQ(fresh.world().FindObjectsOfType<Ads::AdsManager_v341>(true).size(), 1u);
        EXPECT_TRUE(Ads::AdsManager_v341::instance->gameObject().persistent());
    }
}

TEST_F(PersistentObjectsTest, OutliveSceneLoadsWithoutACopy) {
    ASSERT_TRUE(engine.LoadSceneNow("Entry"));
    Frames(1);
    // Kept only to compare addresses: an equal pointer at the end means the same manager lived
    // through three loads, the last of them a reload of Hub.
    Ads::AdsManager_v341* manager = Ads::AdsManager_v341::instance.Get();
    ASSERT_TRUE(engine.LoadSceneNow("Hub"));
    Frames(1);
    ASSERT_TRUE(engine.LoadSceneNow("Hub"));
    Frames(1);
    ExpectOneOfEach();
    EXPECT_EQ(Ads::AdsManager_v341::instance.Get(), manager);
}

TEST_F(PersistentObjectsTest, AreMadeAgainWhenOneWasDestroyed) {
    ASSERT_TRUE(engine.LoadSceneNow("Hub"));
    Frames(1);
    world().Destroy(Ads::AdsManager_v341::instance->gameObject());
    // The frame lets the destruction finish before the next load looks for the manager. Only that
    // one is missing then, so the load must replace it without adding a second console.
    Frames(1);
    ASSERT_TRUE(engine.LoadSceneNow("Hub"));
    Frames(1);
    ExpectOneOfEach();
}

}  // namespace
