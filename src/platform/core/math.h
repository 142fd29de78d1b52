// Vectors, rotations, colours and rectangles shared by the whole app.
// Positions are world units with y up; rotations are quaternions, Euler angles are degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
    static Color Lerp(const Color& from, const Color& to, float t);
};

// An axis-aligned rectangle: position of the lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// Rotation from Euler angles in degrees, applied as z, then x, then y (yaw last).
Quat Euler(float xDeg, float yDeg, float zDeg);
inline Quat Euler(Vec3 deg) { return Euler(deg.x, deg.y, deg.z); }
// Euler angles in degrees (each in 0..360) of a rotation, the inverse of Euler().
Vec3 EulerAngles(const Quat& q);

// The object's forward (+z), right (+x) and up (+y) directions for a rotation.
inline Vec3 Forward(const Quat& q) { return q * Vec3(0, 0, 1); }
inline Vec3 Right(const Quat& q) { return q * Vec3(1, 0, 0); }
inline Vec3 Up(const Quat& q) { return q * Vec3(0, 1, 0); }

// A rotation looking along `forward` with `up` as the upward hint.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));
// Turns `from` towards `to` by at most `maxDegrees`.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
// Angle in degrees between two rotations.
float Angle(const Quat& a, const Quat& b);

float Clamp01(float v);
float Lerp(float a, float b, float t);  // t clamped to 0..1
Vec3 Lerp(Vec3 a, Vec3 b, float t);     // t clamped to 0..1
// Spherical interpolation of directions (lengths interpolated linearly); t clamped to 0..1.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
float RoundHalfEven(float v);

}  // namespace Platform
