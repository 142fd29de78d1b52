#include "scenes/bench/bench_movers.h"

#include <cmath>

#include "platform/core/engine.h"

namespace Scenes {

void BenchMover::FixedUpdate() {
    Platform::GameObject& o = gameObject();
    Platform::Vec3 p = o.position() + direction * (kSpeed * Platform::Time::deltaTime());
    if (p.x < -kHalfSide || p.x > kHalfSide || p.z < -kHalfSide || p.z > kHalfSide) {
        direction = -direction;
        p = glm::clamp(p, Platform::Vec3(-kHalfSide), Platform::Vec3(kHalfSide));
    }
    o.SetPosition(p);
}

void BenchMover::Update() { elapsed += Platform::Time::deltaTime(); }

void BenchMover::OnTriggerEnter(Platform::GameObject&) { ++contacts; }

void BenchStats::Start() {
    movers_.clear();
    for (BenchMover* m : Platform::World::Current().FindObjectsOfType<BenchMover>()) movers_.emplace_back(m);
    movers = int(movers_.size());
}

void BenchStats::LateUpdate() {
    int sum = 0;
    for (const Platform::Ref<BenchMover>& m : movers_)
        if (const BenchMover* mover = m.Get()) sum += mover->contacts;
    contacts = sum;
}

}  // namespace Scenes
