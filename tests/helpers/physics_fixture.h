// An engine with a physics world, stepped one physics step (0.02 s) per frame.
#pragma once

#include <string>
#include <vector>

#include "helpers/engine_fixture.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"

namespace TestSupport {

// Records the names of the objects its object's trigger volumes began touching.
class EnterLog : public Platform::Component {
    POCKET_COMPONENT(EnterLog)
public:
    // In order of arrival. An object that enters twice is listed twice.
    std::vector<std::string> seen;
    void OnTriggerEnter(Platform::GameObject& other) override { seen.push_back(other.name()); }
    static void Describe(Platform::ClassBuilder<EnterLog>&) {}
};

class PhysicsFixture : public EngineFixture {
protected:
    // The engine belongs to the base class and is already built when this initialiser runs.
    PhysicsFixture() : physics(engine.AddSystem<Platform::PhysicsSystem>()) {}

    // One frame of this length holds one physics step, so Steps(3) runs three. The default frame
    // of 1/60 s, about 0.0167 s, would not match.
    static constexpr float kStep = 0.02f;
    void Steps(int n) { Frames(n, kStep); }

    // Spheres are triggers by default and boxes are solid, so a plain pair gives one of each kind.
    Platform::GameObject& Sphere(const char* name, Platform::Vec3 at, float radius = 0.5f, bool trigger = true) {
        Platform::GameObject& o = world().CreateObject(name);
        o.SetPosition(at);
        o.AddComponent<Platform::SphereCollider>([&](Platform::SphereCollider& c) {
            c.radius = radius;
            c.isTrigger = trigger;
        });
        return o;
    }
    Platform::GameObject& Box(const char* name, Platform::Vec3 at, Platform::Vec3 size, bool trigger = false) {
        Platform::GameObject& o = world().CreateObject(name);
        o.SetPosition(at);
        o.AddComponent<Platform::BoxCollider>([&](Platform::BoxCollider& c) {
            c.size = size;
            c.isTrigger = trigger;
        });
        return o;
    }
    // Adds the recorder on first use and returns the same one later. Call it before the steps that
    // matter, as earlier touches are not recorded.
    static EnterLog& Log(Platform::GameObject& o) {
        EnterLog* log = o.GetComponent<EnterLog>();
        return log ? *log : o.AddComponent<EnterLog>();
    }

    Platform::PhysicsSystem& physics;
};

}  // namespace TestSupport
