// A collider's shape placed in the world, as the trigger pass tests it: a sphere, an oriented
// box or a capsule (a segment with a radius), with its axis-aligned bounds. Two volumes touch
// when they overlap by more than nothing: shapes that only meet at their surfaces do not touch.
#pragma once

#include "platform/core/math.h"

namespace Platform {

enum class VolumeKind : unsigned char { Sphere, Box, Capsule };

struct Bounds {
    Vec3 min{0}, max{0};
    // Every comparison is made (no early out): the answer is hard to predict, a branch costs more.
    bool Overlaps(const Bounds& o) const {
        return (min.x < o.max.x) & (o.min.x < max.x) & (min.y < o.max.y) & (o.min.y < max.y) & (min.z < o.max.z) &
               (o.min.z < max.z);
    }
    // False when a coordinate is not a finite number (an object moved to NaN or infinity): their
    // sum is then NaN or infinite (or, harmlessly, when all lie beyond any playing field), and
    // x - x of that is NaN, which compares unequal to zero.
    bool Finite() const {
        const float sum = min.x + min.y + min.z + max.x + max.y + max.z;
        return sum - sum == 0;
    }
};

struct OverlapVolume {
    VolumeKind kind = VolumeKind::Sphere;
    Vec3 center{0};    // of the sphere, the box, or the capsule's segment
    float radius = 0;  // sphere, capsule
    Vec3 half{0};      // box: half its size along its own axes
    Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // box: its axes in the world
    Vec3 segment{0};   // capsule: from the centre to one end of its segment

    static OverlapVolume Sphere(Vec3 center, float radius);
    static OverlapVolume Box(Vec3 center, Quat rotation, Vec3 half);
    static OverlapVolume Capsule(Vec3 center, Vec3 halfSegment, float radius);

    Bounds bounds() const;
};

// Whether the two volumes overlap, exactly for every pair of kinds.
bool Overlap(const OverlapVolume& a, const OverlapVolume& b);

}  // namespace Platform
