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
const Color kVeil{0.02f, 0.02f, 0.04f, 1};
}

GameObject& FadeTemplate(World& world) {
    GameObject& root = world.CreateTemplate("Fade");
    root.AddComponent<Canvas>([](Canvas& c) {
        c.sortingOrder = 100;
        c.referenceResolution = Vec2(1280, 720);
        c.matchWidthOrHeight = 0.5f;
    });
    root.AddComponent<RectTransform>();
    Image& veil = Kit::MakePanel(root, "Veil", Kit::Place::Stretch(), Color{kVeil.r, kVeil.g, kVeil.b, 0});
    AnimationClip& fade = Resources::Make<AnimationClip>("menus/Fade", [](AnimationClip& c) {
        c.ColorKeys().Key(0, Color{kVeil.r, kVeil.g, kVeil.b, 0}).Key(kFadeSeconds, kVeil).Smooth();
    });
    veil.gameObject().AddComponent<Animation>([&](Animation& a) { a.clip = &fade; });
    return root;
}

}  // namespace Scenes::Transition
