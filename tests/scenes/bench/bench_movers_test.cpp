/*
 * Runs the mover benchmark in an engine of its own for a fixed number of frames and compares what
 * it counted. Equal seeds must give equal contact counts, and a bad mover count must be reported.
 */
#include "scenes/bench/bench_movers.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/physics_system.h"

using namespace Platform;

namespace {

struct RunResult {
    int contacts = 0;
    int movers = 0;
    std::string problem;  // what the parameters say is wrong
};

RunResult RunBenchMovers(std::uint64_t seed, const char* n, int frames) {
    EngineOptions options;
    options.seed = seed;
    // Equal to the step used below, so physics and frames advance at the same rate: 120 frames are
    // two simulated seconds.
    options.fixedDeltaTime = 1.0f / 60;
    options.params.Set("n", n);
    Engine engine(options);
    engine.AddSystem<PhysicsSystem>();
    EXPECT_TRUE(engine.LoadSceneNow("BenchMovers"));
    for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60);
    const auto* stats = engine.world().FindObjectOfType<Scenes::BenchStats>();
    // Counts of -1 mean that the scene held no stats object, which keeps that case apart from a
    // run with 0 movers.
    RunResult r = stats ? RunResult{stats->contacts, stats->movers, {}} : RunResult{-1, -1, {}};
    r.problem = engine.params().Problem();
    return r;
}

TEST(BenchMoversTest, TheSameSeedGivesTheSameContactCount) {
    Log::SetEcho(false);
    const RunResult first = RunBenchMovers(7, "200", 120);
    const RunResult second = RunBenchMovers(7, "200", 120);
    EXPECT_EQ(first.movers, 200);
    // 200 movers on 100 x 100 meet about once every ten seconds each: a couple of dozen counts.
    EXPECT_GT(first.contacts, 0);
    EXPECT_EQ(first.contacts, second.contacts);
    EXPECT_EQ(first.problem, "");
    // The echo setting is shared by the whole process, so it is switched back on for later tests.
    Log::SetEcho(true);
}

TEST(BenchMoversTest, ABadMoverCountIsRefusedAndBuildsNoMovers) {
    for (const char* bad : {"-1", "2.5", "many", "1e9"}) {
        const RunResult r = RunBenchMovers(1, bad, 2);
        EXPECT_EQ(r.movers, 0) << bad;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the parameter as given.
        EXPECT_EQ(r.problem.rfind("--param n=" + std::string(bad) + ": needs a", 0), 0u) << r.problem;
    }
}

}  // namespace
