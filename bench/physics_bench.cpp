// One physics step with n trigger spheres (radius 0.5) walking straight lines on a square and
// turning back at its edges. The square grows with n so that the density stays that of 2,000
// movers on 100 x 100 units; then the work per collider is constant and the step should grow
// close to linearly in n.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/trigger_grid.h"

namespace {

using namespace Platform;

void BM_PhysicsStepMovingTriggers(benchmark::State& state) {
    const int n = int(state.range(0));
    EngineOptions options;
    options.seed = 1;
    Engine engine(options);
    PhysicsSystem& physics = engine.AddSystem<PhysicsSystem>();
    const float half = 50 * std::sqrt(float(n) / 2000);
    std::vector<GameObject*> movers;
    std::vector<Vec3> directions;
    for (int i = 0; i < n; ++i) {
        GameObject& o = engine.world().CreateObject("Mover");
        o.SetPosition({Random::Range(-half, half), 0, Random::Range(-half, half)});
        o.AddComponent<SphereCollider>([](SphereCollider& c) { c.isTrigger = true; });
        const float a = Random::Range(0.0f, 6.2831853f);
        movers.push_back(&o);
        directions.push_back({std::cos(a), 0, std::sin(a)});
    }
    const float dt = 1.0f / 60;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            Vec3 p = movers[std::size_t(i)]->position() + directions[std::size_t(i)] * (2 * dt);
            if (std::fabs(p.x) > half || std::fabs(p.z) > half) {
                directions[std::size_t(i)] = -directions[std::size_t(i)];
                p = glm::clamp(p, Vec3(-half), Vec3(half));
            }
            movers[std::size_t(i)]->SetPosition(p);
        }
        physics.FixedStep(dt);
    }
    state.SetComplexityN(n);
    state.counters["colliders"] = physics.colliderCount();
}
BENCHMARK(BM_PhysicsStepMovingTriggers)->Arg(500)->Arg(2000)->Arg(8000)->Arg(32000)->Arg(128000)->Complexity();

// Tearing down a crowd of n trigger spheres that have been touching one another: every object
// destroyed in one frame, which removes their colliders and pairs from the world.
void BM_PhysicsTeardown(benchmark::State& state) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        EngineOptions options;
        options.seed = 1;
        auto engine = std::make_unique<Engine>(options);
        PhysicsSystem& physics = engine->AddSystem<PhysicsSystem>();
        std::vector<GameObject*> crowd;
        const float half = 50 * std::sqrt(float(n) / 2000);
        for (int i = 0; i < n; ++i) {
            GameObject& o = engine->world().CreateObject("Mover");
            o.SetPosition({Random::Range(-half, half), 0, Random::Range(-half, half)});
            o.AddComponent<SphereCollider>([](SphereCollider& c) { c.isTrigger = true; });
            crowd.push_back(&o);
        }
        for (int f = 0; f < 3; ++f) engine->Step(1.0f / 60);
        state.ResumeTiming();
        for (GameObject* o : crowd) engine->world().Destroy(*o);
        engine->Step(1.0f / 60);
        benchmark::DoNotOptimize(physics.colliderCount());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PhysicsTeardown)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace

// The trigger grid alone on crowds of that density (bounds of spheres), without the world around
// it: the pair search's own growth with n. It cycles through several crowds, as a moving crowd
// never repeats itself: one crowd searched again and again would let the processor learn the
// search's branches, which only a small crowd allows.
void BM_TriggerGridFindPairs(benchmark::State& state) {
    constexpr std::size_t kCrowds = 16;
    const int n = int(state.range(0));
    Random::Seed(1);
    const float half = 50 * std::sqrt(float(n) / 2000);
    std::vector<std::vector<Bounds>> crowds(kCrowds);
    for (std::vector<Bounds>& bounds : crowds)
        for (int i = 0; i < n; ++i) {
            const Vec3 c{Random::Range(-half, half), 0, Random::Range(-half, half)};
            bounds.push_back({c - Vec3(0.5f), c + Vec3(0.5f)});
        }
    const std::vector<unsigned char> trigger(std::size_t(n), 1);
    TriggerGrid grid;
    std::size_t next = 0, found = 0;
    for (auto _ : state) found = grid.FindPairs(crowds[next++ % kCrowds], trigger).size();
    state.SetComplexityN(n);
    state.counters["pairs"] = double(found);
}
BENCHMARK(BM_TriggerGridFindPairs)->Arg(500)->Arg(2000)->Arg(8000)->Arg(32000)->Arg(128000)->Complexity();
