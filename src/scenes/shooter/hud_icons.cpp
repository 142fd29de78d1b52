#include "scenes/shooter/hud_icons.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace Scenes::HudIcons {

using namespace Platform;

namespace {

constexpr int kSize = 64;
constexpr int kSamples = 4;  // per pixel and axis, for smooth edges

// The heart curve (x² + y² − 1)³ − x²y³ ≤ 0, which spans about x −1.14..1.14 and y −1..1.24,
// squeezed a little sideways so it fills a square.
bool InHeart(float x, float y) {
    x *= 1.12f;
    const float a = x * x + y * y - 1;
    return a * a * a - x * x * y * y * y <= 0;
}

// How much of the pixel (px, py) lies inside the heart, from rows at the bottom.
float Coverage(int px, int py, float grow) {
    int inside = 0;
    for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
            const float u = (float(px) + (float(sx) + 0.5f) / kSamples) / kSize;
            const float v = (float(py) + (float(sy) + 0.5f) / kSamples) / kSize;
            // The picture square maps to x −1.3..1.3, y −1.15..1.45 of the curve.
            if (InHeart((u * 2.6f - 1.3f) / grow, (v * 2.6f - 1.15f) / grow)) ++inside;
        }
    return float(inside) / (kSamples * kSamples);
}

}  // namespace

Sprite& Heart() {
    return Resources::Make<Sprite>("hud/Heart", [](Sprite& s) {
        auto texture = std::make_unique<Texture>("Heart", kSize, kSize, Color{1, 1, 1, 0});
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float outer = Coverage(x, y, 1.0f);
                if (outer <= 0) continue;
                // A darker rim gives the shape an edge on any ground; a bright spot at the upper
                // left makes it read as round.
                const float inner = Coverage(x, y, 0.84f);
                const float dx = float(x) / kSize - 0.34f, dy = float(y) / kSize - 0.64f;
                const float shine =
                    std::clamp(1 - std::sqrt(dx * dx + dy * dy) / 0.12f, 0.0f, 1.0f) * inner;
                const float grey = 0.55f + 0.3f * inner + 0.15f * shine;
                texture->SetPixel(x, y, Color{grey, grey, grey, outer});
            }
        s.texture = &Resources::Add<Texture>("hud/HeartTexture", std::move(texture));
    });
}

Sprite& Disc() {
    return Resources::Make<Sprite>("hud/Disc", [](Sprite& s) {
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
        s.texture = &Resources::Add<Texture>("hud/DiscTexture", std::move(texture));
    });
}

}  // namespace Scenes::HudIcons
