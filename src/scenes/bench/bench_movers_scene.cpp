// "BenchMovers": n movers (--param n=N, default 2000) placed with the run's seed, and the
// "BenchStats" object that counts their contacts.
#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/scene_params.h"
#include "platform/core/scene_registry.h"
#include "platform/physics/collider.h"
#include "scenes/bench/bench_movers.h"

namespace Scenes {
namespace {

constexpr int kDefaultMovers = 2000;
constexpr int kMostMovers = 1000000;
constexpr float kTwoPi = 6.28318531f;

// The mover count asked for; 0 when it is not a whole number in range, which the parameters
// then hold as refused.
int MoverCount(const Platform::SceneParams& params) {
    if (!params.Has("n")) return kDefaultMovers;
    const double n = params.Number("n", -1);
    if (n < 0 || n > kMostMovers || n != std::floor(n)) {
        params.Refuse("n", "needs a whole number of movers from 0 to " + std::to_string(kMostMovers));
        return 0;
    }
    return int(n);
}

void BuildBenchMovers(Platform::SceneContext& scene) {
    const int n = MoverCount(scene.params);
    for (int i = 0; i < n; ++i) {
        const float x = Platform::Random::Range(-BenchMover::kHalfSide, BenchMover::kHalfSide);
        const float z = Platform::Random::Range(-BenchMover::kHalfSide, BenchMover::kHalfSide);
        const float a = Platform::Random::Range(0.0f, kTwoPi);
        Platform::GameObject& o = scene.world.CreateObject("Mover");
        o.SetPosition({x, 0, z});
        o.AddComponent<Platform::SphereCollider>([](Platform::SphereCollider& c) {
            c.isTrigger = true;
            c.radius = 0.5f;
        });
        o.AddComponent<BenchMover>([&](BenchMover& m) { m.direction = {std::cos(a), 0, std::sin(a)}; });
    }
    scene.world.CreateObject("BenchStats").AddComponent<BenchStats>();
}

const Platform::SceneRegistration registration("BenchMovers", &BuildBenchMovers);

}  // namespace
}  // namespace Scenes
