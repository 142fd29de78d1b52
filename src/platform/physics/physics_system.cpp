/*
 * Owns the BulletWorld and passes the engine's steps, the components' membership and the queries
 * on to it.
 */
#include "platform/physics/physics_system.h"

#include "platform/physics/bullet_world.h"

namespace Platform {
PhysicsSystem::PhysicsSystem() : world_(std::make_unique<BulletWorld>()) {}

// Defined here, where BulletWorld is a complete type, as the unique_ptr needs to delete it.
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Current() {
    // HasCurrent is asked first, so callers may come with no engine running and get nullptr.
    return Engine::HasCurrent() ? Engine::Current().Find<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::FixedStep(float dt) {
    world_->Step(dt);
    // Delivered once Step has returned, so OnTriggerEnter reactions run outside the simulation's
    // own pass.
    world_->DeliverEnters();
}

void PhysicsSystem::Add(Collider& collider) { world_->Add(collider); }
void PhysicsSystem::Remove(Collider& collider) { world_->Remove(collider); }
void PhysicsSystem::Add(Rigidbody& body) { world_->Add(body); }
void PhysicsSystem::Remove(Rigidbody& body) { world_->Remove(body); }

bool PhysicsSystem::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    return world_->Raycast(ray, maxDistance, hit);
}
void PhysicsSystem::SyncTransforms() { world_->SyncTransforms(); }
Vec3 PhysicsSystem::gravity() const { return world_->gravity(); }
void PhysicsSystem::SetGravity(Vec3 gravity) { world_->SetGravity(gravity); }
bool PhysicsSystem::IsSleeping(const Rigidbody& body) const { return world_->IsSleeping(body); }
int PhysicsSystem::colliderCount() const { return world_->colliderCount(); }
int PhysicsSystem::bodyCount() const { return world_->bodyCount(); }

}  // namespace Platform
