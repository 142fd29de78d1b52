// Queries and settings of the running physics world, as game code calls them. Without a
// PhysicsSystem in the engine, ray casts hit nothing.
#pragma once

#include <limits>

#include "platform/core/math.h"
#include "platform/core/ray.h"

namespace Platform {

class Collider;
class GameObject;

struct RaycastHit {
    GameObject* gameObject = nullptr;  // the object of the collider hit (valid for this frame)
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider (triggers included) along the ray within `maxDistance`, with where
    // and at what distance it is met. Colliders are brought up to their objects' transforms first.
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity);

    static Vec3 gravity();  // (0, -9.81, 0) unless changed
    static void SetGravity(Vec3 gravity);
    // Copies every object's transform to its colliders now (a step does this by itself).
    static void SyncTransforms();
};

}  // namespace Platform
