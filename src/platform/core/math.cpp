/*
 * Helpers for blending, turning and rounding colours, vectors and quaternions. Euler and
 * EulerAngles work in degrees and share one order, z first, then x, then y, so they must change
 * together. The Lerp and Slerp functions clamp their factor to 0..1, and near-zero lengths are
 * handled apart before they could be divided by.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>

namespace Platform {

Color Color::Lerp(const Color& from, const Color& to, float t) {
    t = Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Quat Euler(float xDeg, float yDeg, float zDeg) {
    const Quat qx = glm::angleAxis(glm::radians(xDeg), Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(glm::radians(yDeg), Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(glm::radians(zDeg), Vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

static float Wrap360(float deg) {
    float d = std::fmod(deg, 360.0f);
    // fmod keeps the sign, so -90 becomes 270.
    if (d < 0) d += 360.0f;
    // Keeps a rounding error such as -0.0001 from showing as almost a full turn.
    if (d >= 359.9995f) d = 0;
    return d;
}

Vec3 EulerAngles(const Quat& qIn) {
    // Decompose R = Ry * Rx * Rz.
    const Quat q = glm::normalize(qIn);
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; element (row r, col c) is m[c][r].
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at 90 or -90 degrees, y and z turn about the same line and cannot be told apart.
        // z is set to 0 and y takes the whole turn: (90, 50, 20) comes back as (90, 30, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // With up along forward the cross product vanishes, so the x axis stands in for up.
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(1, 0, 0), f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation, hence abs. The cap keeps rounding from
    // pushing acos out of its range.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= 1e-4f) return to;
    // With 90 degrees to go and a limit of 30, t is a third; a limit of 90 or more arrives.
    const float t = std::min(1.0f, maxDegrees / angle);
    return glm::normalize(glm::slerp(from, to, t));
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    t = Clamp01(t);
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
    const Vec3 na = a / la, nb = b / lb;
    const float dot = std::clamp(glm::dot(na, nb), -1.0f, 1.0f);
    const float theta = std::acos(dot);
    // For nearly equal directions sin(theta) is close to 0, and the division below would break
    // down.
    if (theta < 1e-4f) return Lerp(a, b, t);
    const Vec3 dir = (std::sin((1 - t) * theta) * na + std::sin(t * theta) * nb) / std::sin(theta);
    // Length is blended apart from direction: halfway between lengths 2 and 4 it is 3.
    return dir * (la + (lb - la) * t);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 d = target - current;
    const float len = glm::length(d);
    // Landing on the target exactly prevents overshoot and a division by zero.
    if (len <= maxDistance || len < 1e-9f) return target;
    return current + d / len * maxDistance;
}

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
float RoundHalfEven(float v) { return std::nearbyint(v); }

}  // namespace Platform
