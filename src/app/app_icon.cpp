/*
 * Draws the icon in code as rows of four-byte RGBA pixels, top row first. DrawAppIcon averages a
 * grid of samples per pixel to smooth the edges, and Sample paints shapes back to front, using
 * signed distances that are negative inside. Coordinates are fractions of the icon, so the picture
 * scales with `size`.
 */
#include "app/app_icon.h"

#include <algorithm>
#include <cmath>

namespace App {
namespace {

// Channels run from 0 to 1, with colour not multiplied by alpha.
struct Rgba {
    float r, g, b, a;
};

// Samples per axis, so 64 for each pixel.
constexpr int kSamples = 8;

Rgba Over(Rgba top, Rgba under) {
    const float a = top.a + under.a * (1 - top.a);
    // Two transparent layers would otherwise divide by zero below.
    if (a <= 0) return {0, 0, 0, 0};
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

Rgba Lerp(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Signed distance to a rounded square centred at 0.5, 0.5 of half size `h` and corner radius `r`.
float RoundedSquare(float x, float y, float h, float r) {
    // With h 0.47 and r 0.11, the point (0.97, 0.5) gives qx 0.11 and qy -0.36, hence distance
    // 0.11 + 0 - 0.11 = 0, right on the edge.
    const float qx = std::abs(x - 0.5f) - (h - r), qy = std::abs(y - 0.5f) - (h - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Circle(float x, float y, float cx, float cy, float radius) {
    return std::hypot(x - cx, y - cy) - radius;
}

// The icon's colour at a point of the unit square (y down).
Rgba Sample(float x, float y) {
    Rgba c{0, 0, 0, 0};
    if (RoundedSquare(x, y, 0.47f, 0.11f) > 0) return c;
    c = Lerp({0.11f, 0.14f, 0.26f, 1}, {0.25f, 0.16f, 0.42f, 1}, y);
    // The arena: an orange ring around a dusty floor.
    const float arena = Circle(x, y, 0.5f, 0.56f, 0.31f);
    if (arena < 0) c = Over({0.49f, 0.36f, 0.3f, 1}, c);
    // The absolute distance selects a band around the edge, here radii 0.265 to 0.355.
    if (std::abs(arena) < 0.045f) c = Over({0.96f, 0.45f, 0.16f, 1}, c);
    // The unit: a barrel towards the upper right, then its cyan dome on a grey base.
    const float bx = x - 0.5f, by = y - 0.56f;
    // Axes turned by 45 degrees; y points down, so subtracting `by` makes `along` grow up and
    // right.
    const float along = (bx - by) * 0.7071f, across = (bx + by) * 0.7071f;
    // Starts at the centre, but the base drawn next hides the first 0.14.
    if (along > 0 && along < 0.27f && std::abs(across) < 0.045f) c = Over({0.8f, 0.84f, 0.9f, 1}, c);
    if (Circle(x, y, 0.5f, 0.56f, 0.14f) < 0) c = Over({0.55f, 0.6f, 0.7f, 1}, c);
    if (Circle(x, y, 0.5f, 0.55f, 0.105f) < 0) {
        // Radius 0 makes Circle a plain distance, so the shine fades from 1 at the highlight to 0
        // at 0.12 away.
        const float shine = std::clamp(1 - Circle(x, y, 0.46f, 0.51f, 0) / 0.12f, 0.0f, 1.0f);
        c = Over(Lerp({0.05f, 0.7f, 0.85f, 1}, {0.7f, 0.98f, 1, 1}, shine * shine), c);
    }
    // A gold coin in the upper left corner.
    if (Circle(x, y, 0.24f, 0.22f, 0.1f) < 0) c = Over({1, 0.8f, 0.2f, 1}, c);
    if (std::abs(Circle(x, y, 0.24f, 0.22f, 0.065f)) < 0.014f) c = Over({0.85f, 0.58f, 0.08f, 1}, c);
    return c;
}

}  // namespace

std::vector<std::uint8_t> DrawAppIcon(int size) {
    std::vector<std::uint8_t> pixels(std::size_t(size) * std::size_t(size) * 4, 0);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of their sub-cells, the first 0.0625 of a pixel
                    // in.
                    const Rgba c = Sample((float(px) + (float(sx) + 0.5f) / kSamples) / float(size),
                                          (float(py) + (float(sy) + 0.5f) / kSamples) / float(size));
                    // Weighting by alpha keeps transparent samples from darkening the edges.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            std::uint8_t* p = pixels.data() + (std::size_t(py) * std::size_t(size) + std::size_t(px)) * 4;
            auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            p[0] = byte(a > 0 ? r / a : 0);
            p[1] = byte(a > 0 ? g / a : 0);
            p[2] = byte(a > 0 ? b / a : 0);
            // Colour is divided by the summed alpha, but alpha by the sample count: 16 opaque
            // samples of 64 keep full colour with alpha 0.25, stored as 64.
            p[3] = byte(a / (kSamples * kSamples));
        }
    return pixels;
}

}  // namespace App
