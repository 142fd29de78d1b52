// A half-line in world space: an origin and a unit direction.
#pragma once

#include <glm/geometric.hpp>

#include "platform/core/math.h"

namespace Platform {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Ray() = default;
    // The direction is normalised; a zero direction is kept as forward (+z).
    Ray(Vec3 origin_, Vec3 direction_) : origin(origin_) {
        const float len = glm::length(direction_);
        if (len > 0) direction = direction_ / len;
    }
    // The point `distance` units along the ray.
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Platform
