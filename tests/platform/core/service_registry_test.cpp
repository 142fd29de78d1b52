/*
 * Checks that a registry finds services by type, destroys the ones it owns in reverse order of
 * adding, and hands back provided pointers as they are. The second half checks that the engine,
 * its world and its scheduler are reachable as the current ones, and that systems are looked up
 * per engine.
 */
#include "platform/core/service_registry.h"

#include <gtest/gtest.h>

#include <string>

#include "helpers/engine_fixture.h"

namespace Platform {
namespace {

// Writes its name into a shared trail when it goes, and notes whether `earlier` was still
// reachable then.
struct Trail {
    std::string order;
    bool earlierReachable = false;
};
struct First {
    Trail* trail;
    ~First() { trail->order += "first "; }
};
struct Second {
    Trail* trail;
    ServiceRegistry* registry;
    ~Second() {
        trail->order += "second ";
        // True only if First is destroyed after Second, so a later service may still use an
        // earlier one while it goes.
        trail->earlierReachable = registry->Find<First>() != nullptr;
    }
};

TEST(ServiceRegistryTest, ServicesAreFoundByTypeAndOwnedOnesGoLastAddedFirst) {
    // Declared outside the block so that it outlives the registry, whose services write to it as
    // they are destroyed.
    Trail trail;
    {
        ServiceRegistry registry;
        EXPECT_EQ(registry.Find<First>(), nullptr);
        First& first = registry.Own<First>(&trail);
        registry.Own<Second>(&trail, &registry);
        EXPECT_EQ(registry.Find<First>(), &first);

        int shared = 7;
        registry.Provide<int>(&shared);
        EXPECT_EQ(registry.Find<int>(), &shared);
        // Providing null takes the entry away again.
        registry.Provide<int>(nullptr);
        EXPECT_EQ(registry.Find<int>(), nullptr);
    }
    EXPECT_EQ(trail.order, "second first ");
    EXPECT_TRUE(trail.earlierReachable);
}

class CountingSystem : public EngineSystem {
public:
    void BeginFrame() override { ++frames; }
    int frames = 0;
};

using EngineContextTest = TestSupport::EngineFixture;

TEST_F(EngineContextTest, TheEngineIsTheOneContextItsSystemsAndServicesAreReachedFrom) {
    EXPECT_EQ(&Engine::Current(), &engine);
    EXPECT_EQ(&World::Current(), &engine.world());
    EXPECT_EQ(&RoutineScheduler::Current(), &engine.routines());
    EXPECT_EQ(engine.Find<CountingSystem>(), nullptr);

    CountingSystem& system = engine.AddSystem<CountingSystem>();
    Frames(2);
    EXPECT_EQ(&engine.Get<CountingSystem>(), &system);
    EXPECT_EQ(engine.GetSystem<CountingSystem>()->frames, 2);
    {
        // The newest engine is the current one while it lives; once it is gone, the outer engine
        // is current again.
        Engine inner;
        EXPECT_EQ(&Engine::Current(), &inner);
        EXPECT_EQ(inner.Find<CountingSystem>(), nullptr);
    }
    EXPECT_EQ(&World::Current(), &engine.world());
}

}  // namespace
}  // namespace Platform
