/*
 * Enabling a collider adds it to the current physics system and disabling removes it; with no
 * current system both silently do nothing.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"

namespace Platform {

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* rb = GetComponent<Rigidbody>();
    // A Rigidbody that is present but inactive or disabled gives null, just like none.
    return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

void Collider::OnEnable() {
    if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->Remove(*this);
}

}  // namespace Platform
