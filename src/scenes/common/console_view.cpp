// The look of the on-screen log console, one of the app's persistent objects: a pale scroll view
// at the lower left, over every screen (the ad overlay included), hidden until something opens
// it (the LOG button of the ads test screen). Only the view catches the pointer, so the screen
// beside it stays playable.
//
// The console sizes its lines in its own small units (a 17-character line is 6.8 tall), so the
// view's content is drawn at kContentScale times that size, where the lines read well.
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "scenes/common/persistent_objects.h"
#include "scenes/kit/ui_kit.h"
#include "shell/msg.h"

namespace Scenes {
namespace {

using namespace Platform;
using Kit::Place;

constexpr int kSortingOrder = 1000;
constexpr float kContentScale = 3;
const Vec2 kViewSize{620, 330};
constexpr float kInset = 8;

GameObject& MakeConsole(World& world) {
    GameObject& console = Kit::MakeCanvas(world, "Console", kSortingOrder);
    const float lineWidth = (kViewSize.x - 2 * kInset) / kContentScale - 4;

    // The line template comes first: the console takes the first text among its children.
    Text& line = Kit::MakeLabel(console, "LineTemplate", Place::At({0, 1}, {0, 0}, {lineWidth, 6.8f}), "", 5,
                                Kit::Palette::kInk, TextAnchor::UpperLeft);
    line.wrap = true;
    line.gameObject().SetActive(false);

    Image& view = Kit::MakePanel(console, "ScrollView", Place::At({0, 0}, {16, 16}, kViewSize), Kit::Palette::kConsolePaper);
    GameObject& viewport = Kit::MakeElement(view.gameObject(), "Viewport", Place::Stretch());
    RectTransform& viewportRect = *viewport.GetComponent<RectTransform>();
    viewportRect.sizeDelta = Vec2(-2 * kInset, -2 * kInset);

    GameObject& content = world.CreateObject("Content", &viewport);
    RectTransform& contentRect = content.AddComponent<RectTransform>([&](RectTransform& r) {
        r.anchorMin = r.anchorMax = r.pivot = Vec2(0, 1);
        r.sizeDelta = Vec2((kViewSize.x - 2 * kInset) / kContentScale, 0);
    });
    content.SetLocalScale(Vec3(kContentScale, kContentScale, 1));
    content.AddComponent<VerticalLayoutGroup>([](VerticalLayoutGroup& g) {
        g.spacing = 0.5f;
        g.padding = Padding{1, 1, 1, 1};
        g.fitToChildren = true;
    });
    view.gameObject().AddComponent<ScrollRect>([&](ScrollRect& s) {
        s.content = &contentRect;
        s.viewport = &viewportRect;
    });

    console.AddComponent<Shell::Msg>([](Shell::Msg& m) { m.openDebug = false; });
    return console;
}

const PersistentObjects::Registration registration("Console", 10, &MakeConsole);

}  // namespace
}  // namespace Scenes
