/*
 * Checks Overlap on pairs of spheres, boxes and capsules whose answers can be worked out by hand,
 * many of them a hair to either side of contact. The helpers build the volumes for one table, and
 * each row is tried in both argument orders. Volumes that merely touch, without any depth, count
 * as not overlapping.
 */
#include "platform/physics/overlap_volume.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Platform;

namespace {

// The quaternion's first argument is w, so this is no rotation.
const Quat kIdentity(1, 0, 0, 0);
const Quat kTurned = glm::angleAxis(0.785398163f, Vec3(0, 1, 0));  // 45 degrees about y

OverlapVolume Ball(Vec3 c, float r) { return OverlapVolume::Sphere(c, r); }
// Sizes are half extents: Vec3(1) makes a cube 2 wide.
OverlapVolume Cube(Vec3 c, Vec3 half, Quat q = kIdentity) { return OverlapVolume::Box(c, q, half); }
// The half segment runs from the centre to the middle of a cap, and the radius comes on top: {0,
// 2, 0} with radius 1 reaches y = 3, so a ball of radius 0.5 touches it only below y = 3.5.
OverlapVolume Pill(Vec3 c, Vec3 halfSegment, float r) { return OverlapVolume::Capsule(c, halfSegment, r); }

TEST(OverlapVolumeTest, EachPairOfShapesHasTheExactAnswer) {
    struct Case {
        const char* name;
        OverlapVolume a, b;
        bool touch;
    };
    const float gap = 1e-3f;
    // A cube of half extent 1 turned 45 degrees about y points an edge along x, this far from its
    // centre.
    const float diagonal = std::sqrt(2.0f);
    // The sphere near a box corner is sqrt(0.3² + 0.3²) = 0.424 from the edge, just over its
    // radius of 0.4, although the bounds overlap.
    const Case cases[] = {
        {"spheres overlapping", Ball({0, 0, 0}, 1), Ball({1.5f, 0, 0}, 1), true},
        {"spheres apart", Ball({0, 0, 0}, 1), Ball({2 + gap, 0, 0}, 1), false},
        {"spheres just touching", Ball({0, 0, 0}, 1), Ball({2, 0, 0}, 1), false},
        {"sphere nested in a sphere", Ball({0, 0, 0}, 3), Ball({0.5f, 0, 0}, 0.5f), true},
        {"sphere on a box face", Ball({1.5f - gap, 0, 0}, 0.5f), Cube({0, 0, 0}, Vec3(1)), true},
        {"sphere off a box face", Ball({1.5f + gap, 0, 0}, 0.5f), Cube({0, 0, 0}, Vec3(1)), false},
        {"sphere near a box corner, inside its bounds", Ball({1.3f, 1.3f, 0}, 0.4f), Cube({0, 0, 0}, Vec3(1)), false},
        {"sphere at a turned box's corner", Ball({diagonal + 0.5f - gap, 0, 0}, 0.5f), Cube({0, 0, 0}, Vec3(1), kTurned), true},
        {"sphere past a turned box's corner", Ball({diagonal + 0.5f + gap, 0, 0}, 0.5f), Cube({0, 0, 0}, Vec3(1), kTurned), false},
        {"sphere nested in a box", Ball({0.2f, 0, 0}, 0.1f), Cube({0, 0, 0}, Vec3(1)), true},
        {"sphere beside a capsule's side", Ball({0, 1, 1.5f - gap}, 0.5f), Pill({0, 0, 0}, {0, 2, 0}, 1), true},
        {"sphere beyond a capsule's cap", Ball({0, 3.5f + gap, 0}, 0.5f), Pill({0, 0, 0}, {0, 2, 0}, 1), false},
        {"boxes overlapping", Cube({0, 0, 0}, Vec3(1)), Cube({1.9f, 0.5f, 0}, Vec3(1)), true},
        {"boxes just touching", Cube({0, 0, 0}, Vec3(1)), Cube({2, 0, 0}, Vec3(1)), false},
        {"boxes apart", Cube({0, 0, 0}, Vec3(1)), Cube({2 + gap, 0, 0}, Vec3(1)), false},
        {"turned box's corner into a box", Cube({0, 0, 0}, Vec3(1)), Cube({1 + diagonal - gap, 0, 0}, Vec3(1), kTurned), true},
        {"turned box's corner short of a box", Cube({0, 0, 0}, Vec3(1)), Cube({1 + diagonal + gap, 0, 0}, Vec3(1), kTurned), false},
        {"box nested in a box", Cube({0, 0, 0}, Vec3(3)), Cube({0.5f, 0, 0}, Vec3(0.5f), kTurned), true},
        {"capsule along a box face", Pill({0, 0, 1.5f - gap}, {2, 0, 0}, 0.5f), Cube({0, 0, 0}, Vec3(1)), true},
        {"capsule off a box face", Pill({0, 0, 1.5f + gap}, {2, 0, 0}, 0.5f), Cube({0, 0, 0}, Vec3(1)), false},
        {"capsule through a box", Pill({0, 0, 0}, {0, 0, 5}, 0.1f), Cube({0, 0, 0}, Vec3(1)), true},
        {"capsule past a box's edge", Pill({1.2f, 1.2f, 0}, {0, 0, 3}, 0.25f), Cube({0, 0, 0}, Vec3(1)), false},
        {"capsules crossing", Pill({0, 0, 0}, {2, 0, 0}, 0.5f), Pill({0, 0.9f, 0}, {0, 0, 2}, 0.5f), true},
        {"capsules crossing apart", Pill({0, 0, 0}, {2, 0, 0}, 0.5f), Pill({0, 1 + gap, 0}, {0, 0, 2}, 0.5f), false},
        {"capsules end to end", Pill({0, 0, 0}, {1, 0, 0}, 0.5f), Pill({3, 0, 0}, {1, 0, 0}, 0.5f), false},
        {"capsules side by side", Pill({0, 0, 0}, {1, 0, 0}, 0.5f), Pill({0.5f, 0.99f, 0}, {1, 0, 0}, 0.5f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Overlap(c.a, c.b), c.touch);
        EXPECT_EQ(Overlap(c.b, c.a), c.touch);
        if (c.touch) {
            // Bounds must never miss a real contact, or a search that starts from bounds would
            // lose the pair. The reverse is not required, as the box corner row shows.
            EXPECT_TRUE(c.a.bounds().Overlaps(c.b.bounds()));
        }
    }
}

}  // namespace
