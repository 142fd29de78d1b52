// An infinite plane: the points p with dot(normal, p) + distance = 0. A default plane is the
// ground: through the origin with its normal pointing up.
#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/core/ray.h"

namespace Platform {

struct Plane {
    Vec3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    // The plane with `inNormal` (normalised here) through `inPoint`.
    Plane(Vec3 inNormal, Vec3 inPoint);
    // The plane with `inNormal` (normalised here) at signed `d` from the origin along -normal.
    Plane(Vec3 inNormal, float d);

    // Signed distance of `point` from the plane, positive on the side the normal points to.
    float GetDistanceToPoint(Vec3 point) const;
    bool GetSide(Vec3 point) const { return GetDistanceToPoint(point) > 0; }
    Vec3 ClosestPointOnPlane(Vec3 point) const { return point - normal * GetDistanceToPoint(point); }

    // Cuts `ray` with the plane. True when it meets the plane in front of its origin, with
    // `enter` the distance along the ray. A ray parallel to the plane gives false and 0; a plane
    // behind the origin gives false and the (negative) distance backwards.
    bool Raycast(const Ray& ray, float& enter) const;

    // "(normal:(0, 1, 0), distance:0)", as a component field reads.
    std::string ToString() const;
};

}  // namespace Platform
