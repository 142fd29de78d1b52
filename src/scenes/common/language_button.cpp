/*
 * Builds a round language switch without image files. Two badge sprites are drawn pixel by pixel
 * and handed to Toggle_Lang in the order Chinese, English. A click sends SwitchLanguage by name to
 * the button's own object, which carries that component.
 */
#include "scenes/common/language_button.h"

#include <cmath>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/kit/kit.h"
#include "shell/toggle_lang.h"

namespace Scenes {

using namespace Platform;

namespace {

// A disc of `color` with a soft rim on a clear ground; the sprite takes its name from the key.
Sprite* Badge(const char* key, Color color) {
    return &Resources::Make<Sprite>(key, [&](Sprite& s) {
        s.texture = &Resources::Make<Texture>(std::string(key) + "Texture", [&](Texture& t) {
            constexpr int kSize = 64;
            t.Reset(kSize, kSize, Color{0, 0, 0, 0});
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    const float dx = float(x) + 0.5f - kSize / 2.0f, dy = float(y) + 0.5f - kSize / 2.0f;
                    // Distance inward from a circle of radius 32, measured at the pixel's centre.
                    // Pixel (0, 32) lies 31.504 from the middle, so its edge is about 0.5 and it
                    // becomes half-transparent white; pixel (32, 32) has an edge of about 31.3 and
                    // takes the full colour.
                    const float edge = kSize / 2.0f - std::sqrt(dx * dx + dy * dy);
                    // Pixels outside the circle keep the clear ground set by Reset.
                    if (edge <= 0) continue;
                    Color c = edge < 4 ? Color{1, 1, 1, 1} : color;
                    c.a = std::min(edge, 1.0f);
                    t.SetPixel(x, y, c);
                }
        });
    });
}

}  // namespace

Button& MakeLanguageButton(GameObject& parent, const Kit::Spot& spot) {
    Button& button = Kit::MakeButton(parent, "LanguageButton", spot, Kit::Phrase("LANGUAGE"), Color{1, 1, 1, 1}, Kit::Type::kBody);
    GameObject& object = button.gameObject();
    Image& image = *object.GetComponent<Image>();
    // Keeps the badge round when the spot is not square.
    image.preserveAspect = true;
    Sprite* cn = Badge("lang/cn", Color{0.8f, 0.16f, 0.16f, 1});
    Sprite* en = Badge("lang/en", Color{0.16f, 0.3f, 0.72f, 1});
    image.sprite = en;
    object.AddComponent<Shell::Toggle_Lang>([&](Shell::Toggle_Lang& t) { t.langs = {cn, en}; });
    button.onClick.AddCall(object.ref(), Name("SwitchLanguage"));
    return button;
}

}  // namespace Scenes
