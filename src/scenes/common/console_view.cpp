// The look of the on-screen log console, one of the app's persistent objects: a dark panel with
// its title along the foot of the screen, over every screen (the ad overlay included), hidden
// until something opens it (the LOG button of the ads test screen, which keeps that strip free
// for it). Only the panel catches the pointer, so the screen above it stays playable.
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
#include "scenes/kit/palette.h"
#include "scenes/kit/type_sizes.h"
#include "scenes/kit/ui_kit.h"
#include "shell/msg.h"

namespace Scenes {
namespace {

using namespace Platform;
using Kit::Place;

constexpr int kSortingOrder = 1000;
constexpr float kContentScale = 3;
// The panel spans the foot of a landscape screen and of a portrait one; lines are as wide as the
// narrower, so one line template serves both.
const Vec2 kViewSize{1248, 220}, kPortraitViewSize{688, 290};
constexpr float kInset = 8;
constexpr float kTitleHeight = 40;

GameObject& MakeConsole(World& world) {
    GameObject& console = Kit::MakeCanvas(world, "Console", kSortingOrder);
    const float lineWidth = (kPortraitViewSize.x - 2 * kInset) / kContentScale - 4;

    // The line template comes first: the console takes the first text among its children.
    Text& line = Kit::MakeLabel(console, "LineTemplate", Place::At({0, 1}, {0, 0}, {lineWidth, 6.8f}), "", 5,
                                Kit::Palette::kText, TextAnchor::UpperLeft);
    line.wrap = true;
    line.gameObject().SetActive(false);

    Image& view = Kit::MakePanel(console, "ScrollView",
                                 Kit::Spot(Place::At({0, 0}, {16, 16}, kViewSize), Place::At({0, 0}, {16, 16}, kPortraitViewSize)),
                                 Kit::Palette::kConsolePaper);
    Image& titleStrip = Kit::MakePanel(view.gameObject(), "TitleStrip", Place::Band(1, 0, kTitleHeight), Kit::Palette::kBand, false);
    Kit::MakeLabel(titleStrip.gameObject(), "Title", Place::At({0, 0.5f}, {16, 0}, {400, kTitleHeight}), Kit::Phrase("LOG"),
                   Kit::Type::kBody, Kit::Palette::kGold, TextAnchor::MiddleLeft);
    Kit::MakeLabel(titleStrip.gameObject(), "Hint", Place::At({1, 0.5f}, {-16, 0}, {560, kTitleHeight}),
                   Kit::Phrase("EVERY AD'S OUTCOME, NEWEST LAST"), Kit::Type::kCaption, Kit::Palette::kTextDim,
                   TextAnchor::MiddleRight);
    GameObject& viewport = Kit::MakeElement(view.gameObject(), "Viewport", Place::Stretch());
    RectTransform& viewportRect = *viewport.GetComponent<RectTransform>();
    viewportRect.sizeDelta = Vec2(-2 * kInset, -2 * kInset - kTitleHeight);
    viewportRect.SetAnchoredPosition(Vec2(0, -kTitleHeight * 0.5f));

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

    console.AddComponent<Shell::Msg>([](Shell::Msg& m) {
        m.openDebug = false;
        m.fontColor = Kit::Palette::kText;
    });
    return console;
}

const PersistentObjects::Registration registration("Console", 10, &MakeConsole);

}  // namespace
}  // namespace Scenes
