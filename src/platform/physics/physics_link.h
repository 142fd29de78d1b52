// Where a collider or rigid body sits in the physics world. Copies of a component (template
// instances) start unlinked: they join the world when they are enabled.
#pragma once

#include <cstdint>

namespace Platform {

struct PhysicsLink {
    std::int32_t slot = -1;

    PhysicsLink() = default;
    PhysicsLink(const PhysicsLink&) {}
    PhysicsLink& operator=(const PhysicsLink&) { return *this; }
    bool linked() const { return slot >= 0; }
};

}  // namespace Platform
