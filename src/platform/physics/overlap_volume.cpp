#include "platform/physics/overlap_volume.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Platform {
namespace {

float Square(float x) { return x * x; }

// The point of segment [p, q] closest to `x`.
Vec3 ClosestOnSegment(Vec3 p, Vec3 q, Vec3 x) {
    const Vec3 d = q - p;
    const float len2 = glm::dot(d, d);
    if (len2 <= 0) return p;
    return p + d * std::clamp(glm::dot(x - p, d) / len2, 0.0f, 1.0f);
}

// Squared distance between segments [p1, q1] and [p2, q2] (the classic clamped solution).
float SegmentSegmentDistance2(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    if (a <= 0 && e <= 0) return glm::dot(r, r);
    if (a <= 0) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= 0) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            s = denom > 0 ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const Vec3 gap = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(gap, gap);
}

// `x` in the box's own frame, relative to its centre.
Vec3 ToBox(const OverlapVolume& box, Vec3 x) {
    const Vec3 d = x - box.center;
    return {glm::dot(d, box.axes[0]), glm::dot(d, box.axes[1]), glm::dot(d, box.axes[2])};
}

// Squared distance from a point in the box's frame to the box.
float PointBoxDistance2(Vec3 local, Vec3 half) {
    const Vec3 outside = glm::max(glm::abs(local) - half, Vec3(0));
    return glm::dot(outside, outside);
}

// Whether segment [p, q] (in the box's frame) passes through the box's inside.
bool SegmentCrossesBox(Vec3 p, Vec3 q, Vec3 half) {
    float enter = 0, leave = 1;
    const Vec3 d = q - p;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (std::fabs(p[i]) >= half[i]) return false;
            continue;
        }
        float t0 = (-half[i] - p[i]) / d[i], t1 = (half[i] - p[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter >= leave) return false;
    }
    return true;
}

// Squared distance between segment [p, q] and the box, both in the box's frame. The distance
// along the segment is convex, so a golden-section search finds its least value.
float SegmentBoxDistance2(Vec3 p, Vec3 q, Vec3 half) {
    if (SegmentCrossesBox(p, q, half)) return 0;
    const auto at = [&](float t) { return PointBoxDistance2(p + (q - p) * t, half); };
    constexpr float kGolden = 0.6180339887f;
    float lo = 0, hi = 1;
    float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    float f1 = at(x1), f2 = at(x2);
    for (int i = 0; i < 40; ++i) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = at(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = at(x2);
        }
    }
    return std::min({f1, f2, at(0), at(1)});
}

// Separating-axis test of two oriented boxes: they overlap unless some axis parts them.
bool BoxesOverlap(const OverlapVolume& a, const OverlapVolume& b) {
    float r[3][3], absR[3][3], absREdge[3][3];
    const Vec3 d = b.center - a.center;
    const Vec3 t{glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2])};
    // Edge axes of near-parallel boxes are almost zero vectors; a small slack there keeps them
    // from parting boxes that the face axes say overlap. Face axes stay exact, so boxes that only
    // meet at a face do not touch.
    constexpr float kParallel = 1e-6f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::fabs(r[i][j]);
            absREdge[i][j] = absR[i][j] + kParallel;
        }
    for (int i = 0; i < 3; ++i) {
        const float rb = b.half[0] * absR[i][0] + b.half[1] * absR[i][1] + b.half[2] * absR[i][2];
        if (std::fabs(t[i]) >= a.half[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = a.half[0] * absR[0][j] + a.half[1] * absR[1][j] + a.half[2] * absR[2][j];
        if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) >= ra + b.half[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = a.half[i1] * absREdge[i2][j] + a.half[i2] * absREdge[i1][j];
            const float rb = b.half[j1] * absREdge[i][j2] + b.half[j2] * absREdge[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) >= ra + rb) return false;
        }
    }
    return true;
}

bool SphereBox(const OverlapVolume& sphere, const OverlapVolume& box) {
    return PointBoxDistance2(ToBox(box, sphere.center), box.half) < Square(sphere.radius);
}

bool CapsuleBox(const OverlapVolume& capsule, const OverlapVolume& box) {
    const Vec3 p = ToBox(box, capsule.center - capsule.segment), q = ToBox(box, capsule.center + capsule.segment);
    return SegmentBoxDistance2(p, q, box.half) < Square(capsule.radius);
}

}  // namespace

OverlapVolume OverlapVolume::Sphere(Vec3 center, float radius) {
    OverlapVolume v;
    v.kind = VolumeKind::Sphere;
    v.center = center;
    v.radius = radius;
    return v;
}

OverlapVolume OverlapVolume::Box(Vec3 center, Quat rotation, Vec3 half) {
    OverlapVolume v;
    v.kind = VolumeKind::Box;
    v.center = center;
    v.half = half;
    v.axes[0] = rotation * Vec3(1, 0, 0);
    v.axes[1] = rotation * Vec3(0, 1, 0);
    v.axes[2] = rotation * Vec3(0, 0, 1);
    return v;
}

OverlapVolume OverlapVolume::Capsule(Vec3 center, Vec3 halfSegment, float radius) {
    OverlapVolume v;
    v.kind = VolumeKind::Capsule;
    v.center = center;
    v.segment = halfSegment;
    v.radius = radius;
    return v;
}

Bounds OverlapVolume::bounds() const {
    Vec3 reach(radius);
    switch (kind) {
        case VolumeKind::Sphere: break;
        case VolumeKind::Capsule: reach += glm::abs(segment); break;
        case VolumeKind::Box:
            reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
            break;
    }
    return {center - reach, center + reach};
}

bool Overlap(const OverlapVolume& a, const OverlapVolume& b) {
    if (b.kind < a.kind) return Overlap(b, a);  // from here on a.kind <= b.kind
    switch (a.kind) {
        case VolumeKind::Sphere:
            switch (b.kind) {
                case VolumeKind::Sphere: {
                    const Vec3 d = a.center - b.center;
                    return glm::dot(d, d) < Square(a.radius + b.radius);
                }
                case VolumeKind::Box: return SphereBox(a, b);
                case VolumeKind::Capsule: {
                    const Vec3 x = ClosestOnSegment(b.center - b.segment, b.center + b.segment, a.center) - a.center;
                    return glm::dot(x, x) < Square(a.radius + b.radius);
                }
            }
            break;
        case VolumeKind::Box:
            return b.kind == VolumeKind::Box ? BoxesOverlap(a, b) : CapsuleBox(b, a);
        case VolumeKind::Capsule:
            return SegmentSegmentDistance2(a.center - a.segment, a.center + a.segment, b.center - b.segment,
                                           b.center + b.segment) < Square(a.radius + b.radius);
    }
    return false;
}

}  // namespace Platform
