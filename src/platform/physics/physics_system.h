// The physics world in the frame loop. Each physics step copies the objects' transforms to
// their colliders and kinematic bodies, advances the simulation by the step, writes the dynamic
// bodies' motion back to their objects, and then delivers the trigger enters of the step.
//
// Trigger enters: a pair of colliders of which at least one is a trigger reports an enter in the
// first step in which they touch, and again only after a step in which they did not. Both
// objects' components get OnTriggerEnter with the other object, the lower-numbered collider's
// object first. A pair is dropped when either object was destroyed or deactivated before its
// turn came (earlier in the frame, or by an earlier enter of the same step); once a pair's turn
// has come both sides hear of it, even when the first side's reaction destroys an object.
#pragma once

#include <memory>

#include "platform/core/engine.h"
#include "platform/physics/physics.h"

namespace Platform {

class BulletWorld;
class Collider;
class Rigidbody;

class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    // The physics system of the running engine, or nullptr when it has none.
    static PhysicsSystem* Current();

    void FixedStep(float dt) override;

    // Membership, called by the components as they are enabled and disabled.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit);
    void SyncTransforms();
    Vec3 gravity() const;
    void SetGravity(Vec3 gravity);
    bool IsSleeping(const Rigidbody& body) const;

    int colliderCount() const;
    int bodyCount() const;

private:
    std::unique_ptr<BulletWorld> world_;
};

}  // namespace Platform
