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

}  // namespace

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
