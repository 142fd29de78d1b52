/*
 * Paints a pointing hand and three round mascots in code and places them as image panels. One
 * Picture overload turns a key and a colour function into a sprite; the other puts a sprite on a
 * new panel under a parent. MakeHand and MakeMascots chain the two.
 */
#include "scenes/hub/hub_decor.h"

#include <cmath>
#include <functional>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"
#include "platform/ui/image.h"
#include "scenes/kit/kit.h"

namespace Scenes::HubDecor {

using namespace Platform;

namespace {

constexpr int kSize = 96;
const Color kClear{0, 0, 0, 0};

// A picture whose pixel at (x, y), both in 0..1 from the lower left, is `paint`'s colour.
Sprite* Picture(const std::string& key, const std::function<Color(float x, float y)>& paint) {
    // Sprite and texture are stored under separate names built from `key`, so each picture needs a
    // key of its own.
    return &Resources::Make<Sprite>(key, [&](Sprite& s) {
        s.texture = &Resources::Make<Texture>(key + "Texture", [&](Texture& t) {
            t.Reset(kSize, kSize, kClear);
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x)
                    t.SetPixel(x, y, paint((float(x) + 0.5f) / kSize, (float(y) + 0.5f) / kSize));
        });
    });
}

float Distance(float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy); }

Sprite* Hand() {
    return Picture("hub/Hand", [](float x, float y) {
        const Color skin{1, 0.86f, 0.7f, 1}, line{0.35f, 0.22f, 0.15f, 1};
        // A fist with the index finger raised; the outline is the same test, a little wider.
        const auto inside = [](float px, float py, float grow) {
            // The finger starts at 0.45, inside the fist, and ends at the centre of the tip's
            // circle, so the three parts join without gaps.
            const bool finger = std::abs(px - 0.5f) < 0.09f + grow && py > 0.45f && py < 0.82f;
            const bool tip = Distance(px, py, 0.5f, 0.82f) < 0.09f + grow;
            const bool fist = px > 0.24f - grow && px < 0.76f + grow && py > 0.08f - grow && py < 0.5f + grow;
            return finger || tip || fist;
        };
        // The wider shape contains the skin, so skin must be tested first; what remains is an
        // outline about 3 pixels wide.
        if (inside(x, y, 0)) return skin;
        if (inside(x, y, 0.035f)) return line;
        return kClear;
    });
}

Sprite* Mascot(const char* key, Color body) {
    return Picture(key, [body](float x, float y) {
        const float d = Distance(x, y, 0.5f, 0.45f);
        if (d > 0.42f) return kClear;
        for (float ex : {0.36f, 0.64f}) {
            // The pupil lies on the white and must be tested before it. Its 0.02 shift makes both
            // eyes look right.
            if (Distance(x, y, ex + 0.02f, 0.55f) < 0.045f) return Color{0.05f, 0.05f, 0.1f, 1};
            if (Distance(x, y, ex, 0.55f) < 0.1f) return Color{1, 1, 1, 1};
        }
        // A ring of radius 0.16 cut off above y = 0.34 leaves only its lower arc, a smile.
        if (std::abs(Distance(x, y, 0.5f, 0.4f) - 0.16f) < 0.025f && y < 0.34f) return Color{0.05f, 0.05f, 0.1f, 1};
        // The outer 0.04 of the body is darkened to 60 percent as a rim: a red of 0.95 becomes
        // 0.57.
        return d > 0.38f ? Color{body.r * 0.6f, body.g * 0.6f, body.b * 0.6f, 1} : body;
    });
}

GameObject& Picture(GameObject& parent, std::string name, const Kit::Spot& spot, Sprite* sprite) {
    Image& image = Kit::MakePanel(parent, std::move(name), spot, Color{1, 1, 1, 1}, false);
    image.sprite = sprite;
    // Keeps the square picture undistorted when the spot is not square.
    image.preserveAspect = true;
    return image.gameObject();
}

}  // namespace

GameObject& MakeHand(GameObject& parent, std::string name, const Kit::Spot& spot) {
    return Picture(parent, std::move(name), spot, Hand());
}

std::vector<ObjectRef> MakeMascots(GameObject& parent, const Kit::Spot& spot) {
    // All three panels are created at once and overlap; the caller's list is what lets one be
    // shown alone.
    return {Picture(parent, "MascotRed", spot, Mascot("hub/MascotRed", Color{0.95f, 0.35f, 0.3f, 1})).ref(),
            Picture(parent, "MascotGreen", spot, Mascot("hub/MascotGreen", Color{0.35f, 0.85f, 0.45f, 1})).ref(),
            Picture(parent, "MascotBlue", spot, Mascot("hub/MascotBlue", Color{0.35f, 0.6f, 1, 1})).ref()};
}

}  // namespace Scenes::HubDecor
