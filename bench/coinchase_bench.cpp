// One mid-play frame of the coin-chase garden ("PelGame"): the last level's critters out and
// walking, 40 items spinning on the lawn, Pip standing shielded among them, every system of a
// headless run stepping (physics triggers, animation, interface).
#include <benchmark/benchmark.h>

#include "coinchase/controller/pel_game_controller.h"
#include "coinchase/pel_enemy.h"
#include "coinchase/pel_item.h"
#include "coinchase/pel_player.h"
#include "common/remove_after_time.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/standard_systems.h"

namespace {

using namespace Platform;
using namespace Pelbrook;

constexpr int kItems = 40;
constexpr float kStep = 1.0f / 60;

void BM_CoinChaseFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    InstallStandardSystems(engine, {.headless = true});
    engine.LoadSceneNow("PelGame");
    engine.Step(kStep);
    Time::SetTimeScale(1);  // past the how-to card
    PelGameController& c = *engine.world().FindObjectOfType<PelGameController>();
    c.startDelay = 0;
    c.currentLevel = int(c.levels.size()) - 1;
    c.UpdateLevel();
    c.enemyDelay = c.enemyDelayCount = 0;
    c.itemDelay = c.itemDelayCount = 1e9f;
    // Items stay and Pip survives, so every measured frame holds the same scene.
    for (const Types::Spawn& s : c.itemsList)
        if (PelRemoveAfterTime* r = s.spawnObject->GetComponent<PelRemoveAfterTime>()) r->removeAfterTime = 1e9f;
    for (int i = 0; i < 120; ++i) engine.Step(kStep);
    PelPlayer& pip = *c.playerObject->GetComponent<PelPlayer>();
    pip.isImmortal = true;
    pip.immortalT = 1e9f;
    while (int(engine.world().FindObjectsOfType<PelItem>().size()) < kItems) {
        c.SpawnObject(c.itemsList);
        engine.Step(kStep);
    }
    for (int i = 0; i < 180; ++i) engine.Step(kStep);  // every critter out of its ring
    for (auto _ : state) engine.Step(kStep);
    state.counters["critters"] = double(engine.world().FindObjectsOfType<PelEnemy>().size());
    state.counters["items"] = double(engine.world().FindObjectsOfType<PelItem>().size());
    Log::SetEcho(true);
}
BENCHMARK(BM_CoinChaseFrame);

}  // namespace
