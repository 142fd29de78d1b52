// The lane game's steady frame: "DunEndless" with an invulnerable character hopping forward,
// so lanes keep coming and going behind it as in a long game.
#include <benchmark/benchmark.h>

#include "lanes/controller/dun_game_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/standard_systems.h"

namespace {

using namespace Platform;

void BM_LaneLevelFrame(benchmark::State& state) {
    Log::SetEcho(false);
    EngineOptions options;
    options.seed = 1;
    options.params.Set("invulnerable", "1");
    Engine engine(options);
    InstallStandardSystems(engine);
    engine.LoadSceneNow("DunEndless");
    auto hop = [&] {
        if (Dunmarra::DunGameController* c = Dunmarra::DunGameController::instance.Get()) c->MovePlayer("forward");
    };
    // Into the game: the first lanes are passed and removal behind the camera has begun.
    for (int i = 0; i < 1200; ++i) {
        if (i % 20 == 0) hop();
        engine.Step(1.0f / 60);
    }
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 20 == 0) hop();
        engine.Step(1.0f / 60);
    }
    // What the frame works on: the objects alive and the colliders the trigger pass pairs (those
    // of far lanes sleep).
    World& world = engine.world();
    std::vector<Component*> found;
    std::size_t colliders = 0;
    for (const ClassInfo* kind : {&BoxCollider::StaticClass(), &SphereCollider::StaticClass()}) {
        world.FindComponents(*kind, found);
        for (const Component* c : found) colliders += c->enabled();
    }
    state.counters["objects"] = double(world.liveObjects());
    state.counters["colliders"] = double(colliders);
}
BENCHMARK(BM_LaneLevelFrame);

}  // namespace
