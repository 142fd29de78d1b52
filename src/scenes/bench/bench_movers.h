// The movers workload, a standard load for comparing engines: many objects, each with a trigger
// sphere, walking straight lines on a square and turning back at its edges, counting the
// trigger volumes they run into. Built from ordinary components on the ordinary engine paths.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Scenes {

class BenchStats;

// One walker: moves in each physics step, keeps its own elapsed time per frame, and counts the
// trigger enters it receives, in its own count and in the scene's total.
class BenchMover : public Platform::Component {
    POCKET_COMPONENT(BenchMover)
public:
    static constexpr float kSpeed = 2;        // units per second
    static constexpr float kHalfSide = 50;    // the square is -50..50 in x and z

    Platform::Vec3 direction{1, 0, 0};
    float elapsed = 0;
    int contacts = 0;

    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(Platform::GameObject& other) override;

    static void Describe(Platform::ClassBuilder<BenchMover>& b) {
        b.Field("direction", &BenchMover::direction);
        b.Field("elapsed", &BenchMover::elapsed);
        b.Field("contacts", &BenchMover::contacts);
    }

private:
    friend class BenchStats;
    Platform::Ref<BenchStats> stats_;
};

// The run's totals: `contacts` counts every enter the movers receive (each mover adds its own as
// it comes, so nothing is summed per frame) and `movers` how many walk.
class BenchStats : public Platform::Component {
    POCKET_COMPONENT(BenchStats)
public:
    int contacts = 0;
    int movers = 0;

    void Start() override;

    static void Describe(Platform::ClassBuilder<BenchStats>& b) {
        b.Field("contacts", &BenchStats::contacts);
        b.Field("movers", &BenchStats::movers);
    }
};

}  // namespace Scenes
