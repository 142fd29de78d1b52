/*
 * Paints small square pictures from shape tests instead of loading image files. The public
 * functions give Picture a resource key and a function from a point to a colour; Picture calls it
 * for each pixel and stores the results in the texture behind the returned sprite. Inside a paint
 * function the first test that returns decides the pixel, so parts in front are tested before what
 * they cover.
 */
#include "scenes/fairrandom/loot_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace Scenes::LootPictures {

using namespace Platform;

namespace {

// Shapes are given in fractions of the side, so this can change without redrawing them. At 96, the
// chest's 0.04 side trim is about 4 pixels wide.
constexpr int kSize = 96;

// A picture whose pixel at (x, y), both in 0..1 from the lower left, is `paint`'s colour.
Sprite* Picture(const std::string& key, const std::function<Color(float x, float y)>& paint) {
    // Both callbacks borrow `key` and `paint` by reference, so they must run before this function
    // returns.
    return &Resources::Make<Sprite>(key, [&](Sprite& s) {
        s.texture = &Resources::Make<Texture>(key + "Texture", [&](Texture& t) {
            // Sampling at pixel centres keeps coordinates strictly inside 0..1: the first is 0.5 /
            // 96, the last 95.5 / 96.
            t.Reset(kSize, kSize, Color{0, 0, 0, 0});
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x)
                    t.SetPixel(x, y, paint((float(x) + 0.5f) / kSize, (float(y) + 0.5f) / kSize));
        });
    });
}

// Edges count as inside, so boxes that share an edge leave no gap.
bool InBox(float x, float y, float x0, float y0, float x1, float y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
float Distance(float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy); }

const Color kClear{0, 0, 0, 0};
const Color kSteel{0.78f, 0.84f, 0.92f, 1};
const Color kGoldTrim{1, 0.8f, 0.25f, 1};
const Color kWood{0.55f, 0.33f, 0.16f, 1};
const Color kWoodDark{0.32f, 0.18f, 0.08f, 1};

}  // namespace

Sprite* ItemPicture(Item item) {
    switch (item) {
        case Item::Sword:
            return Picture("loot/Sword", [](float x, float y) {
                if (InBox(x, y, 0.45f, 0.35f, 0.55f, 0.92f)) return kSteel;                  // blade
                if (InBox(x, y, 0.28f, 0.28f, 0.72f, 0.35f)) return kGoldTrim;               // guard
                if (InBox(x, y, 0.46f, 0.1f, 0.54f, 0.28f)) return Color{0.45f, 0.3f, 0.2f, 1};  // grip
                return kClear;
            });
        case Item::Shield:
            return Picture("loot/Shield", [](float x, float y) {
                // Straight sides above the middle, then a curve inwards: at y = 0.125 the root is
                // 0.5 and the half width 0.18. The max keeps the root's argument from going
                // negative.
                const float half = y > 0.5f ? 0.36f : 0.36f * std::sqrt(std::max(0.0f, y / 0.5f));
                if (y < 0.08f || y > 0.9f || std::abs(x - 0.5f) > half) return kClear;
                if (std::abs(x - 0.5f) > half - 0.06f || y > 0.84f) return kGoldTrim;
                return InBox(x, y, 0.45f, 0.2f, 0.55f, 0.8f) ? kSteel : Color{0.2f, 0.4f, 0.85f, 1};
            });
        case Item::Gem:
            return Picture("loot/Gem", [](float x, float y) {
                // A diamond: the two offsets, as fractions of its half width and half height, add
                // up to 1 on the edge. At (0.67, 0.71) that is 0.5 + 0.5.
                const float d = std::abs(x - 0.5f) / 0.34f + std::abs(y - 0.5f) / 0.42f;
                if (d > 1) return kClear;
                return x < 0.5f ? Color{0.35f, 0.95f, 0.75f, 1} : Color{0.15f, 0.7f, 0.55f, 1};
            });
        case Item::Potion:
            return Picture("loot/Potion", [](float x, float y) {
                // The round bulb reaches y = 0.66 and the neck starts at 0.6, so they overlap
                // without a gap.
                if (Distance(x, y, 0.5f, 0.38f) < 0.28f)
                    return y < 0.45f ? Color{0.9f, 0.25f, 0.45f, 1} : Color{0.85f, 0.9f, 1, 0.6f};
                if (InBox(x, y, 0.42f, 0.6f, 0.58f, 0.8f)) return Color{0.85f, 0.9f, 1, 0.6f};
                if (InBox(x, y, 0.4f, 0.8f, 0.6f, 0.9f)) return kWood;
                return kClear;
            });
    }
    // Reached only by a value outside the four items.
    return nullptr;
}

Sprite* ChestClosed() {
    return Picture("loot/ChestClosed", [](float x, float y) {
        if (!InBox(x, y, 0.1f, 0.15f, 0.9f, 0.75f)) return kClear;
        // Tested before the dark seam, which spans 0.47 to 0.53 and would otherwise cut through
        // the lock.
        if (InBox(x, y, 0.44f, 0.4f, 0.56f, 0.55f)) return kGoldTrim;  // lock
        if (std::abs(y - 0.5f) < 0.03f || x < 0.14f || x > 0.86f) return kWoodDark;
        return kWood;
    });
}

Sprite* ChestOpen() {
    return Picture("loot/ChestOpen", [](float x, float y) {
        // The body keeps the closed chest's sides and base, so swapping the pictures does not
        // shift it.
        if (InBox(x, y, 0.1f, 0.15f, 0.9f, 0.5f)) return x < 0.14f || x > 0.86f ? kWoodDark : kWood;
        if (InBox(x, y, 0.14f, 0.5f, 0.86f, 0.56f)) return Color{0.12f, 0.07f, 0.03f, 1};  // the dark inside
        if (InBox(x, y, 0.1f, 0.56f, 0.9f, 0.8f)) return y > 0.76f ? kGoldTrim : kWoodDark;  // the raised lid
        return kClear;
    });
}

Sprite* EmptyLoot() {
    return Picture("loot/Empty", [](float x, float y) {
        const float d = Distance(x, y, 0.5f, 0.5f);
        // Leaves a ring 0.08 thick, clear in the middle.
        if (d > 0.34f || d < 0.26f) return kClear;
        return Color{0.7f, 0.72f, 0.78f, 0.7f};
    });
}

}  // namespace Scenes::LootPictures
