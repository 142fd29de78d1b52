/*
 * Builds, runs and tears down one engine, and drives its world, systems and routines through each
 * frame from a single clock. Step advances the clock first, so everything later in the frame reads
 * the same times, then spends the accumulated game time in fixed steps before the per-frame work.
 * Scene requests are only noted during a frame and carried out at its end, when no hook is
 * running.
 */
#include "platform/core/engine.h"

#include <cassert>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene_registry.h"

namespace Platform {
namespace {
Engine* g_engine = nullptr;

// Held inside a function because registrations run during static initialization, in no fixed order
// between source files; the list is made by whichever comes first.
std::vector<EngineStart>& Starts() {
    static std::vector<EngineStart> starts;
    return starts;
}
}  // namespace

EngineStartRegistration::EngineStartRegistration(EngineStart start) { Starts().push_back(start); }

Engine::Engine(EngineOptions options) : options_(std::move(options)), previous_(g_engine) {
    // Set before the world and the start functions, which may already ask for the current engine.
    g_engine = this;
    time_.fixedDeltaTime = options_.fixedDeltaTime;
    Random::Seed(options_.seed);
    world_ = std::make_unique<World>();
    for (EngineStart start : Starts()) start(*this);
}

Engine::~Engine() {
    // The objects go first, while the world is still reachable from their OnDestroy, then the
    // systems (each withdrawn before it is destroyed), then the other services.
    world_->Clear();
    world_.reset();
    for (SystemEntry& entry : systems_) {
        // Withdrawn first, so a lookup made while the system is being destroyed cannot find it.
        services_.Withdraw(entry.serviceIndex);
        entry.system.reset();
    }
    systems_.clear();
    services_.Clear();
    // Engines nest: the one that was current before takes over again, which relies on destroying
    // them in reverse order of creation.
    g_engine = previous_;
}

Engine& Engine::Current() {
    assert(g_engine && "no engine");
    return *g_engine;
}

bool Engine::HasCurrent() { return g_engine != nullptr; }

World& World::Current() { return Engine::Current().world(); }
RoutineScheduler& RoutineScheduler::Current() { return Engine::Current().routines(); }

void Engine::Step(float unscaledDt) {
    TimeState& t = time_;
    t.frameCount++;
    t.unscaledDeltaTime = unscaledDt;
    t.deltaTime = unscaledDt * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += unscaledDt;
    t.realtimeSinceStartup = realClock_ ? realClock_() : t.unscaledTime;
    routines_.SetClock(t.time, t.realtimeSinceStartup, t.frameCount);
    world_->SetGameTime(t.time);

    for (auto& s : systems_) s.system->BeginFrame();

    physicsAccumulator_ += t.deltaTime;
    const double step = t.fixedDeltaTime;
    int steps = 0;
    const float frameDelta = t.deltaTime;
    // The small tolerance lets a sum that rounding left just short of a step still run it. With a
    // step of 0.02, 0.05 s runs two steps and carries 0.01 into the next frame.
    while (physicsAccumulator_ + 1e-9 >= step && step > 0) {
        if (steps == options_.maxPhysicsStepsPerFrame) {
            // At the default limit of 8, a 0.5 s frame simulates 0.16 s and drops the other 0.34.
            physicsAccumulator_ = 0;
            break;
        }
        t.inFixedStep = true;
        // Code run inside a physics step reads the fixed step as its delta time; the frame's own
        // value comes back after the loop.
        t.deltaTime = t.fixedDeltaTime;
        t.fixedTime += step;
        world_->RunFixedUpdate();
        for (auto& s : systems_) s.system->FixedStep(t.fixedDeltaTime);
        routines_.ResumePhysicsStep();
        physicsAccumulator_ -= step;
        ++steps;
    }
    t.inFixedStep = false;
    t.deltaTime = frameDelta;

    world_->RunStarts();
    world_->RunUpdate();
    routines_.ResumeFrameWaits();
    for (auto& s : systems_) s.system->AfterUpdate(t.deltaTime);
    world_->RunLateUpdate();
    for (auto& s : systems_) s.system->Render();
    routines_.ResumeEndOfFrame();
    world_->RunDelayedDestroys();
    world_->FlushDestroyed();

    if (!pendingScene_.empty()) {
        std::string name;
        // Emptied before loading, so a scene requested while this one is being built stays pending
        // for the end of the next frame.
        name.swap(pendingScene_);
        DoLoad(name);
    }
}

bool Engine::LoadScene(std::string_view name) {
    if (!SceneRegistry::Find(name)) {
        Log::Error("Scene \"" + std::string(name) + "\" does not exist; staying in \"" + activeScene_ + "\"");
        return false;
    }
    // A later request in the same frame replaces this one.
    pendingScene_ = std::string(name);
    return true;
}

bool Engine::LoadSceneNow(std::string_view name) {
    if (!SceneRegistry::Find(name)) {
        Log::Error("Scene \"" + std::string(name) + "\" does not exist; staying in \"" + activeScene_ + "\"");
        return false;
    }
    // The copy outlives the unloading, which may free the text that `name` views.
    DoLoad(std::string(name));
    return true;
}

void Engine::DoLoad(const std::string& name) {
    SceneBuilder builder = SceneRegistry::Find(name);
    world_->UnloadSceneObjects();
    for (auto& s : systems_) s.system->SceneUnloaded();
    activeScene_ = name;
    // Leftover time from the old scene must not give the new one an early physics step.
    physicsAccumulator_ = 0;
    SceneContext context{*world_, options_.params};
    world_->BeginBuild();
    if (prelude_) prelude_(context);
    builder(context);
    world_->EndBuild();
}

float Time::deltaTime() { return State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
float Time::timeScale() { return State().timeScale; }
// Negative scales and NaN both become 0, since neither compares greater. The delta time already
// computed for this frame keeps the old scale.
void Time::SetTimeScale(float scale) { State().timeScale = scale > 0 ? scale : 0; }
double Time::time() { return State().time; }
double Time::unscaledTime() { return State().unscaledTime; }
double Time::realtimeSinceStartup() { return State().realtimeSinceStartup; }
std::uint64_t Time::frameCount() { return State().frameCount; }
TimeState& Time::State() { return Engine::Current().time(); }

}  // namespace Platform
