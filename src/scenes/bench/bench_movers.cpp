/*
 * Walks each mover in a straight line per physics step and tallies trigger enters, in the mover
 * and, once BenchStats::Start has linked it, in the shared total.
 */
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

void BenchMover::OnTriggerEnter(Platform::GameObject&) {
    ++contacts;
    if (BenchStats* stats = stats_.Get()) ++stats->contacts;
}

void BenchStats::Start() {
    movers = 0;
    for (BenchMover* m : Platform::World::Current().FindObjectsOfType<BenchMover>()) {
        m->stats_ = Platform::Ref<BenchStats>(this);
        // Enters received before the link was set reached only the mover's own count, so they are
        // added here once.
        contacts += m->contacts;
        ++movers;
    }
}

}  // namespace Scenes
