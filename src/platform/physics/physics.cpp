/*
 * Static calls forwarded to the PhysicsSystem that is current at each call; with none, queries
 * give defaults and the other calls do nothing.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_system.h"

namespace Platform {

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit) {
    return Raycast(Ray(origin, direction), hit, maxDistance);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    PhysicsSystem* physics = PhysicsSystem::Current();
    // Without a system `hit` is left as the caller passed it.
    return physics && physics->Raycast(ray, maxDistance, hit);
}

Vec3 Physics::gravity() {
    const PhysicsSystem* physics = PhysicsSystem::Current();
    return physics ? physics->gravity() : Vec3(0, -9.81f, 0);
}

void Physics::SetGravity(Vec3 gravity) {
    // Without a system the value is dropped, not kept for one created later.
    if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->SetGravity(gravity);
}

void Physics::SyncTransforms() {
    if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->SyncTransforms();
}

}  // namespace Platform
