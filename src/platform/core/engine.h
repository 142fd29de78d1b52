// The running engine: the world of objects, the routine scheduler, the clock, the scenes and the
// services plugged in as systems. One frame (Step) runs, in this order:
//
//   1. read input (systems' BeginFrame)
//   2. zero or more physics steps of fixedDeltaTime game time: FixedUpdate hooks, the systems'
//      FixedStep (physics, then trigger enters), routines waiting for the physics step
//   3. Start of components that have not started yet
//   4. Update
//   5. routines waiting a frame or seconds
//   6. systems' AfterUpdate (animation, audio), then LateUpdate
//   7. systems' Render
//   8. end-of-frame routines
//   9. destruction of objects marked this frame (and delayed ones now due)
//  10. a requested scene load
//
// A time scale of 0 stops game time, game-time waits and physics steps, never the frame itself.
//
// The engine is the one context of a run: it owns the world, the routine scheduler, the clock,
// the systems and the other services, and it is the only "current" thing. World::Current(),
// RoutineScheduler::Current(), Input::Current(), PhysicsSystem::Current(), AudioSystem::Current()
// and UiSystem::Current() read the running engine. New services hang on it by type
// (AddSystem, AddService, Provide) and are reached with Find / Get in constant time.
#pragma once

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/routine_scheduler.h"
#include "platform/core/scene_params.h"
#include "platform/core/service_registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace Platform {

class Engine;
struct SceneContext;

// A service driven by the frame loop. Override the phases it takes part in.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep(float dt) { (void)dt; }
    virtual void AfterUpdate(float dt) { (void)dt; }
    virtual void Render() {}
    virtual void SceneUnloaded() {}
};

struct EngineOptions {
    std::uint64_t seed = 0;
    float fixedDeltaTime = 0.02f;
    int maxPhysicsStepsPerFrame = 8;  // after a stall, the simulation drops time instead of spiralling
    SceneParams params;
    std::string dataDir;  // the data folder (stored settings, screenshots); empty keeps settings in memory
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine: the most recently made one still alive.
    static Engine& Current();
    static bool HasCurrent();

    World& world() { return *world_; }
    RoutineScheduler& routines() { return routines_; }
    TimeState& time() { return time_; }
    const SceneParams& params() const { return options_.params; }
    SceneParams& params() { return options_.params; }
    const std::string& dataDir() const { return options_.dataDir; }

    // Services, by type. Find gives nullptr when there is none; Get asserts that there is one.
    template <class S>
    S* Find() const {
        return services_.Find<S>();
    }
    template <class S>
    S& Get() const {
        S* service = services_.Find<S>();
        assert(service && "no such service on the engine");
        return *service;
    }
    // A service the engine owns and that takes no part in the frame; destroyed after the world
    // and the systems, the last added first.
    template <class S, class... A>
    S& AddService(A&&... args) {
        return services_.Own<S>(std::forward<A>(args)...);
    }
    // Makes an object that something else owns reachable as S (nullptr withdraws it).
    template <class S>
    void Provide(S* service) {
        services_.Provide<S>(service);
    }

    // Systems take part in the frame and run in the order added. The engine owns them, keeps them
    // alive past the world, and registers each as a service of its own type.
    template <class S, class... A>
    S& AddSystem(A&&... args) {
        auto s = std::make_unique<S>(std::forward<A>(args)...);
        S& ref = *s;
        systems_.push_back({std::move(s), ServiceRegistry::IndexOf<S>()});
        services_.Provide<S>(&ref);
        return ref;
    }
    template <class S>
    S* GetSystem() const {
        return Find<S>();
    }

    // Runs one frame of `unscaledDt` seconds.
    void Step(float unscaledDt);
    // Real time since start comes from this clock (seconds); by default it follows unscaled time,
    // which keeps headless runs deterministic.
    void SetRealClock(std::function<double()> clock) { realClock_ = std::move(clock); }

    // Scenes. A load happens at the end of the frame; an unknown name writes an error and the
    // current scene goes on.
    bool LoadScene(std::string_view name);
    bool LoadSceneNow(std::string_view name);  // between frames: start-up and tests
    const std::string& activeScene() const { return activeScene_; }
    // Runs before every scene's builder, in the same build: the app makes its persistent objects
    // there, whichever scene starts first.
    void SetScenePrelude(void (*prelude)(SceneContext& scene)) { prelude_ = prelude; }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }

    void Quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

private:
    void DoLoad(const std::string& name);

    struct SystemEntry {
        std::unique_ptr<EngineSystem> system;
        std::size_t serviceIndex;
    };

    EngineOptions options_;
    RoutineScheduler routines_;
    TimeState time_;
    ServiceRegistry services_;
    std::vector<SystemEntry> systems_;
    std::unique_ptr<World> world_;  // destroyed first: its objects' OnDestroy may use the systems
    std::function<double()> realClock_;
    double physicsAccumulator_ = 0;
    std::string activeScene_;
    std::string pendingScene_;
    void (*prelude_)(SceneContext& scene) = nullptr;
    bool quit_ = false;
    Engine* previous_ = nullptr;
};

// A service that starts with every engine (stored settings, the language): its start function
// runs at the end of each engine's construction, in no particular order. The service registers
// it from its own source file, so the core names no service:
//
//   static const Platform::EngineStartRegistration start(&StartSettings);
using EngineStart = void (*)(Engine& engine);
struct EngineStartRegistration {
    explicit EngineStartRegistration(EngineStart start);
};

// Scene loading as game code calls it.
class SceneManager {
public:
    static void LoadScene(std::string_view name) { Engine::Current().LoadScene(name); }
    static const std::string& ActiveSceneName() { return Engine::Current().activeScene(); }
};

}  // namespace Platform
