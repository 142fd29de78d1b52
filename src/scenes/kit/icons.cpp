#include "scenes/kit/icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace Scenes::Kit::Icons {

using namespace Platform;

namespace {

constexpr int kSize = 64;
constexpr int kSamples = 4;  // per pixel and axis, for smooth edges

// A shape as a test of a point of the unit square (0..1, y up), shrunk about the centre by
// `grow` < 1 to find its inner part.
using Shape = std::function<bool(float u, float v)>;

float Coverage(const Shape& inside, int px, int py, float grow) {
    int hits = 0;
    for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
            const float u = (float(px) + (float(sx) + 0.5f) / kSamples) / kSize;
            const float v = (float(py) + (float(sy) + 0.5f) / kSamples) / kSize;
            if (inside(0.5f + (u - 0.5f) / grow, 0.5f + (v - 0.5f) / grow)) ++hits;
        }
    return float(hits) / (kSamples * kSamples);
}

// A white picture of `inside` with a darker rim (its outer `rim` fraction), kept as `key`.
Sprite& Draw(const char* key, const Shape& inside, float rim) {
    return Resources::Make<Sprite>(key, [&](Sprite& s) {
        auto texture = std::make_unique<Texture>(key, kSize, kSize, Color{1, 1, 1, 0});
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float outer = Coverage(inside, x, y, 1.0f);
                if (outer <= 0) continue;
                const float inner = Coverage(inside, x, y, 1.0f - rim);
                const float grey = 0.62f + 0.38f * inner;
                texture->SetPixel(x, y, Color{grey, grey, grey, outer});
            }
        s.texture = &Resources::Add<Texture>(std::string(key) + "Texture", std::move(texture));
    });
}

// The heart curve (x² + y² − 1)³ − x²y³ ≤ 0, squeezed a little sideways to fill a square.
bool InHeart(float u, float v) {
    const float x = (u * 2.6f - 1.3f) * 1.12f, y = v * 2.6f - 1.15f;
    const float a = x * x + y * y - 1;
    return a * a * a - x * x * y * y * y <= 0;
}

// A five-pointed star, point up, its inner corners at 0.45 of its radius.
bool InStar(float u, float v) {
    const float x = u - 0.5f, y = v - 0.47f;
    const float r = std::sqrt(x * x + y * y);
    if (r > 0.5f) return false;
    constexpr float kPi = std::numbers::pi_v<float>;
    // The star's edge at this angle: folded into one point's half-sector, the edge runs straight
    // from the point (radius 0.5) to the inner corner (0.225) a tenth of a turn away.
    float a = std::atan2(x, y);
    const float sector = 2 * kPi / 5;
    a = std::fabs(a - sector * std::round(a / sector));
    const Vec2 tip(0, 0.5f), corner(0.225f * std::sin(sector / 2), 0.225f * std::cos(sector / 2));
    const Vec2 p(r * std::sin(a), r * std::cos(a));
    // Inside when p lies on the centre's side of the line from tip to corner.
    const Vec2 edge = corner - tip, toP = p - tip;
    return edge.x * toP.y - edge.y * toP.x <= 0;
}

// A padlock: a rounded body with a shackle arch above it.
bool InLock(float u, float v) {
    const bool body = u > 0.16f && u < 0.84f && v > 0.06f && v < 0.56f;
    const float dx = u - 0.5f, dy = v - 0.58f;
    const float r = std::sqrt(dx * dx + dy * dy);
    const bool shackle = v >= 0.56f && r > 0.17f && r < 0.3f;
    const bool legs = v > 0.5f && v < 0.6f && ((u > 0.2f && u < 0.33f) || (u > 0.67f && u < 0.8f));
    return body || shackle || legs;
}

bool InCircle(float u, float v, float cx, float cy, float r) { return (u - cx) * (u - cx) + (v - cy) * (v - cy) <= r * r; }

// The front coin whole, the back one kept a gap away from it.
bool InDouble(float u, float v) {
    if (InCircle(u, v, 0.6f, 0.4f, 0.3f)) return true;
    return InCircle(u, v, 0.4f, 0.6f, 0.3f) && !InCircle(u, v, 0.6f, 0.4f, 0.36f);
}

// A chevron pointing right with its point at `tip`, arms 0.13 thick.
bool InChevron(float u, float v, float tip) {
    const float back = tip - u - std::fabs(v - 0.5f) * 0.9f;
    return std::fabs(v - 0.5f) < 0.34f && back >= 0 && back <= 0.17f;
}
bool InSpeed(float u, float v) { return InChevron(u, v, 0.6f) || InChevron(u, v, 0.92f); }

// A shield: straight shoulders, sides curving in to a point at the foot.
bool InShield(float u, float v) {
    const float x = std::fabs(u - 0.5f);
    if (v > 0.9f || v < 0.06f) return false;
    if (v > 0.55f) return x < 0.38f - (v > 0.82f ? (v - 0.82f) * 0.9f : 0);
    const float t = (v - 0.06f) / 0.49f;  // 0 at the point, 1 at the waist
    return x < 0.38f * std::sqrt(t);
}

// A flame: a round base drawn up into a point that leans a little, with a tongue of its inner
// fire left clear.
bool InFlame(float u, float v) {
    const bool core = InCircle(u, v, 0.52f, 0.3f, 0.11f) || (v > 0.3f && v < 0.52f && std::fabs(u - 0.52f) < 0.11f * (0.52f - v) / 0.22f);
    if (core) return false;
    if (InCircle(u, v, 0.5f, 0.34f, 0.27f)) return true;
    if (v < 0.34f || v > 0.94f) return false;
    const float t = (v - 0.34f) / 0.6f;
    const float middle = 0.5f + 0.08f * std::sin(t * 3.0f);
    return std::fabs(u - middle) < 0.27f * (1 - t) * (1 - 0.3f * t);
}

// A filled dot and, round it, a ring of twelve dashes.
bool InShrink(float u, float v) {
    const float dx = u - 0.5f, dy = v - 0.5f;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r < 0.16f) return true;
    if (r < 0.36f || r > 0.46f) return false;
    const float turns = (std::atan2(dy, dx) / (2 * std::numbers::pi_v<float>) + 1) * 12;
    return turns - std::floor(turns) < 0.55f;
}

// A joystick: a flat base, a shaft and a ball on top.
bool InStick(float u, float v) {
    const float bx = (u - 0.5f) / 0.4f, by = (v - 0.16f) / 0.11f;
    if (bx * bx + by * by <= 1) return true;
    if (std::fabs(u - 0.5f) < 0.06f && v > 0.16f && v < 0.62f) return true;
    return InCircle(u, v, 0.5f, 0.7f, 0.2f);
}

// An hourglass: caps top and foot, two glass bulbs drawn as outlines that meet at a narrow
// waist, the lower bulb filled with sand and a thread of it falling through the waist.
bool InHourglass(float u, float v) {
    if (std::fabs(u - 0.5f) < 0.36f && (v < 0.1f || v > 0.9f)) return true;
    if (v < 0.1f || v > 0.9f) return false;
    const float half = 0.04f + 0.26f * std::fabs(v - 0.5f) / 0.4f;  // the glass's half width here
    const float x = std::fabs(u - 0.5f);
    if (x > half) return false;
    if (x > half - 0.06f) return true;
    const bool sand = v < 0.34f;
    const bool thread = x < 0.02f && v < 0.5f;
    return sand || thread;
}

}  // namespace

Sprite& Double() { return Draw("kit/Double", InDouble, 0.14f); }

Sprite& Speed() { return Draw("kit/Speed", InSpeed, 0.0f); }

Sprite& Shield() { return Draw("kit/Shield", InShield, 0.16f); }

Sprite& Flame() { return Draw("kit/Flame", InFlame, 0.18f); }

Sprite& Shrink() { return Draw("kit/Shrink", InShrink, 0.0f); }

Sprite& Stick() { return Draw("kit/Stick", InStick, 0.0f); }

Sprite& Hourglass() { return Draw("kit/Hourglass", InHourglass, 0.0f); }

Sprite& Heart() { return Draw("kit/Heart", InHeart, 0.16f); }

Sprite& Star() { return Draw("kit/Star", InStar, 0.2f); }

Sprite& Lock() { return Draw("kit/Lock", InLock, 0.0f); }

Sprite& Disc() {
    return Resources::Make<Sprite>("kit/Disc", [](Sprite& s) {
        auto texture = std::make_unique<Texture>("Disc", kSize, kSize, Color{1, 1, 1, 0});
        const float centre = kSize * 0.5f;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float dx = float(x) + 0.5f - centre, dy = float(y) + 0.5f - centre;
                const float r = std::sqrt(dx * dx + dy * dy);
                // One pixel of soft edge; the outer tenth is the brighter rim.
                const float alpha = std::clamp(centre - r, 0.0f, 1.0f);
                if (alpha <= 0) continue;
                const float grey = r > centre * 0.9f ? 1.0f : 0.75f;
                texture->SetPixel(x, y, Color{grey, grey, grey, alpha});
            }
        s.texture = &Resources::Add<Texture>("kit/DiscTexture", std::move(texture));
    });
}

}  // namespace Scenes::Kit::Icons
