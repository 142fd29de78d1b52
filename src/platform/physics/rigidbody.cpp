/*
 * Gathers what acts on the body between steps and joins or leaves the current physics world with
 * the component. Forces and torques add up in pending_, while linear impulses and velocity changes
 * go straight into the velocity fields.
 */
#include "platform/physics/rigidbody.h"

#include <glm/geometric.hpp>

#include "platform/physics/physics_system.h"

namespace Platform {

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: pending_.force += force; break;
        // Stored as a force: an acceleration of 3 on a mass of 2 adds 6.
        case ForceMode::Acceleration: pending_.force += force * mass; break;
        // A mass of zero or less takes no impulse, which avoids dividing by zero.
        case ForceMode::Impulse: velocity += mass > 0 ? force / mass : Vec3(0); break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: pending_.torque += torque; break;
        case ForceMode::Acceleration: pending_.angularAcceleration += torque; break;
        // Waits in pending_, unlike a linear impulse: turning it into angular velocity takes the
        // body's inertia, not just its mass.
        case ForceMode::Impulse: pending_.torqueImpulse += torque; break;
        case ForceMode::VelocityChange: angularVelocity += torque; break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, Vec3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    const Vec3 centre = gameObject().position();
    const float distance = glm::length(centre - explosionPosition);
    if (explosionRadius > 0 && distance > explosionRadius) return;
    const Vec3 away = centre - (explosionPosition - Vec3(0, upwardsModifier, 0));
    const float length = glm::length(away);
    if (length < 1e-6f) return;  // at the very centre there is no way out
    // The fade uses the distance to the true position, the direction the lowered one. At distance
    // 4 of radius 10 the falloff is 0.6, so a force of 100 pushes with 60.
    const float falloff = explosionRadius > 0 ? 1 - distance / explosionRadius : 1;
    AddForce(away / length * (explosionForce * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    const PhysicsSystem* physics = PhysicsSystem::Current();
    return physics && physics->IsSleeping(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->Add(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->Remove(*this);
}

}  // namespace Platform
