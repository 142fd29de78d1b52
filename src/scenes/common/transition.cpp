/*
 * Builds the fade as a template: a canvas with one full-screen veil whose animation runs from
 * clear to kVeil over kFadeSeconds. The clip is a named resource, while each copy of the template
 * has its own Animation to play it.
 */
#include "scenes/common/transition.h"

#include "platform/animation/animation.h"
#include "platform/resources/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/kit/ui_kit.h"

namespace Scenes::Transition {

using namespace Platform;

namespace {
constexpr Color kVeil = Kit::Palette::kVeil;
}

GameObject& FadeTemplate(World& world) {
    GameObject& root = world.CreateTemplate("Fade");
    root.AddComponent<Canvas>([](Canvas& c) {
        // The log console's canvas, at 1000, still sorts above the fade.
        c.sortingOrder = 100;
        c.referenceResolution = Vec2(1280, 720);
        c.matchWidthOrHeight = 0.5f;
    });
    root.AddComponent<RectTransform>();
    // Starts at alpha 0 to match the clip's first key, so a new copy cannot flash dark before the
    // animation takes hold.
    Image& veil = Kit::MakePanel(root, "Veil", Kit::Place::Stretch(), Kit::Palette::WithAlpha(kVeil, 0));
    AnimationClip& fade = Resources::Make<AnimationClip>("menus/Fade", [](AnimationClip& c) {
        c.ColorKeys().Key(0, Kit::Palette::WithAlpha(kVeil, 0)).Key(kFadeSeconds, kVeil).Smooth();
    });
    veil.gameObject().AddComponent<Animation>([&](Animation& a) { a.clip = &fade; });
    return root;
}

}  // namespace Scenes::Transition
