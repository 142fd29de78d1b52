/*
 * Checks where canvas elements land in the window, which of them the pointer hits and in what
 * order they are drawn. The geometry tests set anchors, pivots and window sizes and compare
 * rectangles with numbers worked out for an 800 x 600 reference canvas. Tests that cast rays or
 * read the draw list step a frame after each change, so that the change has gone through a layout.
 * Drawing runs from back to front and hit testing from front to back, so both orders are checked
 * against the same hierarchy.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "helpers/ui_fixture.h"

using namespace Platform;

namespace {

class RectTransformTest : public TestSupport::UiFixture {
protected:
    RectTransformTest() {
        // With this reference one canvas unit is one pixel in an 800 x 600 window, which the plain
        // numbers in the first test rely on. Tests for other modes or window sizes override it in
        // their own body.
        canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
        canvas->referenceResolution = {800, 600};
    }
};

TEST_F(RectTransformTest, AnchorsSizeAndPivotPlaceTheRectangleInsideItsParent) {
    // A panel stretched over the canvas with a 50-unit margin, and a bar anchored to its top.
    RectTransform& panel = Element("Panel", {0, 0}, {-100, -100});
    // With the anchors on opposite corners, sizeDelta is added to the parent's size: 800 - 100 =
    // 700 wide and 600 - 100 = 500 high.
    panel.anchorMin = {0, 0};
    panel.anchorMax = {1, 1};
    panel.pivot = {0.5f, 0.5f};
    RectTransform& bar = Element("Bar", {0, -10}, {200, 20}, &panel.gameObject());
    // Coinciding anchors make sizeDelta the plain size. The anchor is the middle of the panel's
    // top edge, (400, 550) on screen; 10 units down puts the pivot at (400, 540), so the bar spans
    // x 300 to 500 and y 520 to 540.
    bar.anchorMin = bar.anchorMax = {0.5f, 1};
    bar.pivot = {0.5f, 1};

    // rect() is measured from the element's own pivot, so a centred pivot gives minus half the
    // size: -350 and -250.
    EXPECT_EQ(panel.rect(), (Rect{-350, -250, 700, 500}));
    EXPECT_EQ(panel.ScreenRect(), (Rect{50, 50, 700, 500}));
    EXPECT_EQ(bar.ScreenRect(), (Rect{300, 520, 200, 20}));

    bar.gameObject().SetLocalScale({0.5f, 2, 1});  // scales about the pivot
    // The pivot stays at (400, 540) while the width becomes 100 and the height 40, which gives x =
    // 400 - 50 and y = 540 - 40.
    EXPECT_EQ(bar.ScreenRect(), (Rect{350, 500, 100, 40}));
    EXPECT_EQ(bar.rect().width, 200) << "the size in its own units stays";

    bar.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
    EXPECT_EQ(bar.sizeDelta, Vec2(300, 20));
    // For stretched anchors the call has to solve for sizeDelta: the parent is 600 high, so a
    // height of 100 needs 100 - 600 = -500.
    panel.SetSizeWithCurrentAnchors(RectAxis::Vertical, 100);
    EXPECT_EQ(panel.rect().height, 100);
    EXPECT_EQ(panel.sizeDelta.y, -500) << "a stretched element keeps its anchors";
}

TEST_F(RectTransformTest, HitTestingFollowsTheWindowSize) {
    // A button in the top-right corner, 10 units in from both edges.
    Button& button = ButtonAt("Pause", {-10, -10}, {100, 50});
    RectTransform& rt = *button.GetComponent<RectTransform>();
    // Putting the pivot on the same corner as the anchors makes the offset of -10 the gap between
    // the button's top-right corner and the canvas's.
    rt.anchorMin = rt.anchorMax = rt.pivot = {1, 1};

    struct Case {
        int width, height;
        // Weighs the two window ratios when the canvas scale is chosen: 0 takes width / 800, 1
        // takes height / 600. At 1600 x 600 that is a scale of 2 or of 1.
        float match;
        Rect expected;
    };
    for (const Case& c : {Case{800, 600, 0, {690, 540, 100, 50}},      // the reference size
                          Case{1600, 1200, 0, {1380, 1080, 200, 100}},  // twice as large: twice the scale
                          Case{1600, 600, 0, {1380, 480, 200, 100}},    // wide, following the width
                          Case{1600, 600, 1, {1490, 540, 100, 50}}}) {  // wide, following the height
        Screen::SetSize(c.width, c.height);
        canvas->matchWidthOrHeight = c.match;
        // The new window size and match value have to pass through a frame before the image's
        // windowRect and the raycast are compared with them.
        Frames(1);
        const Rect r = button.GetComponent<Image>()->windowRect();
        EXPECT_EQ(r, c.expected) << c.width << "x" << c.height << " match " << c.match;
        EXPECT_EQ(rt.ScreenRect(), c.expected);
        // One point lies 5 pixels inside the top-left corner, the other 5 pixels beyond the left
        // edge. A hit area left at the previous case's scale would fail one of the checks in most
        // resizes.
        const Vec2 inside(r.x + 5, r.y + r.height - 5), outside(r.x - 5, r.y + 5);
        EXPECT_EQ(ui().Raycast(inside), button.GetComponent<Image>());
        EXPECT_EQ(ui().Raycast(outside), nullptr);
    }
}

TEST_F(RectTransformTest, AnExpandingCanvasKeepsTheWholeReferenceSizeInWideAndTallWindows) {
    // Expand takes the smaller of the two ratios, so neither side of the canvas drops below its
    // reference. At 400 x 900 the ratios are 0.5 and 1.5; the scale 0.5 gives 400 / 0.5 = 800 by
    // 900 / 0.5 = 1800.
    canvas->scaleMode = CanvasScaleMode::Expand;
    struct Case {
        int width, height;
        Vec2 size;  // the canvas in its units
    };
    for (const Case& c : {Case{800, 600, {800, 600}}, Case{1600, 600, {1600, 600}}, Case{400, 900, {800, 1800}},
                          Case{1600, 1200, {800, 600}}}) {
        Screen::SetSize(c.width, c.height);
        // No frame is stepped here: Size() has to answer for the new window at once.
        EXPECT_EQ(canvas->Size(), c.size) << c.width << "x" << c.height;
    }
}

TEST_F(RectTransformTest, LaterCanvasesAndLaterSiblingsAreHitFirst) {
    Image& under = ImageAt("Under", {100, 100}, {200, 200});
    Image& over = ImageAt("Over", {150, 150}, {200, 200});
    Frames(1);
    // (200, 200) lies in both images, so the later sibling wins. (120, 120) is left of and below
    // Over, which starts at 150, and falls through to Under.
    EXPECT_EQ(ui().Raycast({200, 200}), &over);
    EXPECT_EQ(ui().Raycast({120, 120}), &under);

    GameObject& popupObject = world().CreateObject("Popup");
    popupObject.AddComponent<RectTransform>();
    Canvas& popup = popupObject.AddComponent<Canvas>([](Canvas& c) {
        c.sortingOrder = 5;
        c.scaleMode = CanvasScaleMode::ConstantPixelSize;
    });
    Image& top = ImageAt("Top", {0, 0}, {300, 300}, &popupObject);
    Frames(1);
    EXPECT_EQ(ui().Raycast({200, 200}), &top);
    // Changing only the sorting order has to reorder the canvases on the next frame: the popup's
    // image still covers the point, but it is now behind Over.
    popup.sortingOrder = -5;
    Frames(1);
    EXPECT_EQ(ui().Raycast({200, 200}), &over);
    ASSERT_EQ(ui().drawList().size(), 3u);
    EXPECT_EQ(ui().drawList().front(), &top) << "drawn first, under the other canvas";
}

// Moves its element by 100 pixels to the right in each Update.
class Slider : public Component {
    POCKET_COMPONENT(Slider)
public:
    // Moves relative to the current position, so the element is somewhere new after each call and
    // a layout made too early can be told from a current one.
    void Update() override {
        RectTransform* rt = GetComponent<RectTransform>();
        rt->SetAnchoredPosition(rt->anchoredPosition() + Vec2(100, 0));
    }
    static void Describe(ClassBuilder<Slider>&) {}
};

TEST_F(RectTransformTest, TheDrawListShowsWhatTheFramesUpdatesLeft) {
    Image& moving = ImageAt("Moving", {0, 0}, {50, 50});
    moving.gameObject().AddComponent<Slider>();
    const RectTransform& rt = *moving.GetComponent<RectTransform>();
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        ASSERT_EQ(ui().drawList().size(), 1u);
        // The window rectangle comes from the frame's layout, while ScreenRect is asked for now.
        // If the layout ran ahead of Update, the two would differ by the 100 pixels of that step.
        EXPECT_FLOAT_EQ(moving.windowRect().x, rt.ScreenRect().x) << "frame " << frame;
    }
}

// The layout reuses its walk of the hierarchy between frames: every change of structure made
// between two frames shows in the next frame's draw list.
TEST_F(RectTransformTest, TheDrawListFollowsEveryChangeOfTheHierarchy) {
    // Joins the names in draw order, so one string comparison covers both which graphics are drawn
    // and their order.
    auto drawn = [&] {
        std::string names;
        for (const Graphic* g : ui().drawList()) names += (names.empty() ? "" : " ") + g->gameObject().name();
        return names;
    };
    struct Case {
        const char* change;
        // A std::function, because some of the changes capture the fixture to create, copy or
        // destroy objects.
        std::function<void(GameObject& panel, GameObject& a, GameObject& b)> apply;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"nothing", [](GameObject&, GameObject&, GameObject&) {}, "Panel A B"},
        {"an element added", [&](GameObject&, GameObject& a, GameObject&) { ImageAt("New", {0, 0}, {5, 5}, &a); },
         "Panel A New B"},
        {"an element switched off", [](GameObject&, GameObject& a, GameObject&) { a.SetActive(false); }, "Panel B"},
        {"a graphic switched off",
         [](GameObject&, GameObject&, GameObject& b) { b.GetComponent<Image>()->SetEnabled(false); }, "Panel A"},
        {"a nested canvas switched off",
         [](GameObject& panel, GameObject&, GameObject&) {
             // The canvas goes on the panel itself, so switching it off hides the panel's own
             // image along with both children.
             panel.AddComponent<Canvas>();
             panel.GetComponent<Canvas>()->SetEnabled(false);
         },
         ""},
        {"an element moved", [](GameObject&, GameObject& a, GameObject& b) { a.SetParent(&b); }, "Panel B A"},
        {"an element destroyed", [&](GameObject&, GameObject& a, GameObject&) { world().Destroy(a); }, "Panel B"},
        {"a copy made", [&](GameObject& panel, GameObject&, GameObject& b) { world().Instantiate(b, &panel); },
         "Panel A B B"},
    };
    for (const Case& c : cases) {
        Image& panel = ImageAt("Panel", {0, 0}, {200, 200});
        GameObject& a = ImageAt("A", {10, 10}, {20, 20}, &panel.gameObject()).gameObject();
        GameObject& b = ImageAt("B", {40, 10}, {20, 20}, &panel.gameObject()).gameObject();
        // This frame gives the layout a walk of the unchanged hierarchy to reuse. Without it the
        // change would be part of the first walk and the case would prove nothing.
        Frames(1);
        ASSERT_EQ(drawn(), "Panel A B") << c.change;
        c.apply(panel.gameObject(), a, b);
        Frames(1);
        EXPECT_EQ(drawn(), c.expected) << c.change;
        // Destroying the panel takes its children with it, and the frame after it clears the draw
        // list, so the next case starts from its own three images alone.
        world().Destroy(panel.gameObject());
        Frames(1);
    }
}

}  // namespace
