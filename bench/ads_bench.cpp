// The ads' steady costs: a frame while an ad plays over a screen of N direct ad buttons (each
// listens to the service and follows its placement's state every frame) under the ad overlay,
// and the delivery of one ad's events to N listeners.
#include <benchmark/benchmark.h>

#include "ads/ads_manager_v341.h"
#include "ads/direct_ads_buttons.h"
#include "platform/ads/ad_identifier.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_registry.h"
#include "platform/standard_systems.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/common/persistent_objects.h"

namespace {

using namespace Platform;

void MakeButtons(World& world, int count) {
    for (int i = 0; i < count; ++i) {
        GameObject& o = world.CreateObject("Button");
        o.AddComponent<Button>();
        world.CreateObject("Label", &o).AddComponent<Text>();
        o.AddComponent<Ads::RewardedAdsButton>();
    }
}

void BM_FrameWhileAnAdPlaysOverAdButtons(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    InstallStandardSystems(engine);
    Scenes::PersistentObjects::Install(engine);
    SceneRegistry::Register("AdsBench", [](SceneContext&) {});
    engine.LoadSceneNow("AdsBench");
    MakeButtons(engine.world(), int(state.range(0)));
    for (int i = 0; i < 150; ++i) engine.Step(1.0f / 60);
    AdService& ads = *AdService::Current();
    for (auto _ : state) {
        if (!ads.currentShow()) {
            state.PauseTiming();
            while (!ads.IsReady("video")) engine.Step(1.0f / 60);
            ads.Show("video");
            state.ResumeTiming();
        }
        engine.Step(1.0f / 60);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FrameWhileAnAdPlaysOverAdButtons)->Range(1, 64)->Complexity();

void BM_AdEventsToListeners(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    AdService& ads = engine.AddSystem<AdService>(AdServiceOptions{.behaviour = AdBehaviour::Fail});
    ads.Initialize(kDefaultAdsGameId, false);
    for (int i = 0; i < state.range(0); ++i) engine.world().CreateObject("Manager").AddComponent<Ads::AdsManager_v341>();
    engine.Step(1.0f / 60);
    ads.Advance(3);
    for (auto _ : state) {
        ads.Show("video");  // started, then failed at once; the placement loads again
        ads.Advance(3);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AdEventsToListeners)->Range(1, 256)->Complexity();

}  // namespace
