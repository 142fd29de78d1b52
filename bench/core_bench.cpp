// The engine core's hot paths, each beside the plain C++ it stands in for, so the two can be
// compared as ratios on the same run:
//   - a named message to a component vs a direct virtual call of the same operation
//   - a routine's wait and resume (per routine, one frame each)
//   - one frame of 10,000 components with a per-frame update vs a plain loop of virtual calls
//   - instantiating and destroying a template of 10 objects
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

using namespace Platform;

// --- Named message vs direct call ---

class CounterBase {
public:
    virtual ~CounterBase() = default;
    virtual void Add(int amount) = 0;
};

class Counter : public Component {
    POCKET_COMPONENT(Counter)
public:
    int total = 0;
    void Add(int amount) { total += amount; }
    static void Describe(ClassBuilder<Counter>& b) {
        b.Field("total", &Counter::total);
        b.Op("Add", &Counter::Add);
    }
};

// Not inlined: the named send reaches its operation through a call, so the plain side makes one too.
class PlainCounter : public CounterBase {
public:
    int total = 0;
    [[gnu::noinline]] void Add(int amount) override { total += amount; }
};

void BM_NamedMessage(benchmark::State& state) {
    Engine engine;
    GameObject& object = engine.world().CreateObject("Target");
    Counter& counter = object.AddComponent<Counter>();
    const Name add("Add");
    for (auto _ : state) object.SendMessage(add, 1, SendMode::RequireReceiver);
    benchmark::DoNotOptimize(counter.total);
}
BENCHMARK(BM_NamedMessage);

void BM_DirectVirtualCall(benchmark::State& state) {
    std::unique_ptr<CounterBase> counter = std::make_unique<PlainCounter>();
    CounterBase* target = counter.get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(target);  // keeps the call virtual
        target->Add(1);
    }
    benchmark::DoNotOptimize(static_cast<PlainCounter*>(target)->total);
}
BENCHMARK(BM_DirectVirtualCall);

// --- Routine wait and resume ---

class Ticker : public Component {
    POCKET_COMPONENT(Ticker)
public:
    int ticks = 0;
    void Start() override { StartRoutine(Tick()); }
    Routine Tick() {
        while (true) {
            co_await NextFrame();
            ++ticks;
        }
    }
    static void Describe(ClassBuilder<Ticker>& b) { b.Field("ticks", &Ticker::ticks); }
};

void BM_RoutineWaitAndResume(benchmark::State& state) {
    const int routines = int(state.range(0));
    Engine engine;
    for (int i = 0; i < routines; ++i) engine.world().CreateObject("Ticker").AddComponent<Ticker>();
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * routines);
}
BENCHMARK(BM_RoutineWaitAndResume)->Arg(1000);

// --- One frame of 10,000 updated components vs a plain loop ---

constexpr int kUpdated = 10000;

class Mover : public Component {
    POCKET_COMPONENT(Mover)
public:
    float elapsed = 0;
    void Update() override { elapsed += Time::deltaTime(); }
    static void Describe(ClassBuilder<Mover>& b) { b.Field("elapsed", &Mover::elapsed); }
};

class PlainUpdatable {
public:
    virtual ~PlainUpdatable() = default;
    virtual void Update() = 0;
};

class PlainMover : public PlainUpdatable {
public:
    float elapsed = 0;
    void Update() override { elapsed += Time::deltaTime(); }
};

void BM_FrameOf10000Components(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < kUpdated; ++i) engine.world().CreateObject("Mover").AddComponent<Mover>();
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * kUpdated);
}
BENCHMARK(BM_FrameOf10000Components);

void BM_PlainLoopOf10000VirtualCalls(benchmark::State& state) {
    Engine engine;  // the same clock source as the components read
    engine.Step(1.0f / 60);
    std::vector<std::unique_ptr<PlainUpdatable>> movers;
    for (int i = 0; i < kUpdated; ++i) movers.push_back(std::make_unique<PlainMover>());
    for (auto _ : state) {
        for (auto& m : movers) m->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kUpdated);
}
BENCHMARK(BM_PlainLoopOf10000VirtualCalls);

// --- Template of 10 objects: instantiate and destroy ---

class Part : public Component {
    POCKET_COMPONENT(Part)
public:
    ObjectRef sibling;
    float health = 10;
    static void Describe(ClassBuilder<Part>& b) {
        b.Field("sibling", &Part::sibling);
        b.Field("health", &Part::health);
    }
};

void BM_InstantiateAndDestroyTemplateOf10(benchmark::State& state) {
    Engine engine;
    World& world = engine.world();
    GameObject& root = world.CreateTemplate("Unit");
    GameObject* previous = &root;
    root.AddComponent<Part>();
    for (int i = 0; i < 9; ++i) {
        GameObject& child = world.CreateObject("Part", &root);
        child.AddComponent<Part>([&](Part& p) { p.sibling = previous; });
        previous = &child;
    }
    for (auto _ : state) {
        GameObject& copy = world.Instantiate(root);
        world.Destroy(copy);
        world.FlushDestroyed();
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_InstantiateAndDestroyTemplateOf10);

}  // namespace
