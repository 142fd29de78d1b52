/*
 * Holds a plane as a unit normal and an offset, so a dot product plus the offset gives the signed
 * distance that the ray cut builds on.
 */
#include "platform/core/plane.h"

#include <cmath>

#include "platform/core/field_traits.h"

namespace Platform {
namespace {
Vec3 Normalised(Vec3 v) {
    const float len = glm::length(v);
    return len > 0 ? v / len : Vec3(0, 1, 0);
}
}  // namespace

// `normal` is declared first and so is already unit length here: (0, 2, 0) through (0, 3, 0) gives
// distance -3.
Plane::Plane(Vec3 inNormal, Vec3 inPoint) : normal(Normalised(inNormal)), distance(-glm::dot(normal, inPoint)) {}

Plane::Plane(Vec3 inNormal, float d) : normal(Normalised(inNormal)), distance(d) {}

float Plane::GetDistanceToPoint(Vec3 point) const { return glm::dot(normal, point) + distance; }

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float facing = glm::dot(ray.direction, normal);
    if (std::fabs(facing) < 1e-7f) {
        enter = 0;
        return false;
    }
    enter = -GetDistanceToPoint(ray.origin) / facing;
    return enter > 0;
}

std::string Plane::ToString() const {
    return "(normal:" + FieldTraits<Vec3>::ToString(normal) + ", distance:" + FormatFloat(distance) + ")";
}

}  // namespace Platform
