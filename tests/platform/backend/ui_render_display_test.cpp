/*
 * Renders small canvases into a real window and judges the result by counting coloured pixels in
 * the captured frame. Each test builds elements with Element, calls Draw and checks rectangles
 * given in window pixels from the lower left. At one pixel per unit, element positions and pixel
 * rectangles use the same numbers, until a test changes the canvas's scale mode.
 */
#include <gtest/gtest.h>

#include "helpers/display_fixture.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace {
using namespace Platform;

// A canvas of one window pixel per unit over a black world (no camera).
class UiRenderTest : public TestSupport::DisplayFixture {
protected:
    UiRenderTest() {
        canvasObject = &world().CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>([](Canvas& c) { c.scaleMode = CanvasScaleMode::ConstantPixelSize; });
        canvasObject->AddComponent<RectTransform>();
    }
    // An element whose lower-left corner sits at `at` units from its parent's lower left.
    GameObject& Element(const char* name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
        // Without a parent the element hangs directly under the canvas.
        GameObject& o = world().CreateObject(name, parent ? parent : canvasObject);
        o.AddComponent<RectTransform>([&](RectTransform& r) {
             // With both anchors in one point sizeDelta is the whole size, not an addition to the
             // parent's, and the pivot in the corner makes the anchored position that corner's
             // offset.
             r.anchorMin = r.anchorMax = r.pivot = Vec2(0, 0);
             r.sizeDelta = size;
         }).SetAnchoredPosition(at);
        return o;
    }
    // The limits on green and blue keep white and grey pixels from counting as red.
    static bool Red(Color c) { return c.r > 0.5f && c.g < 0.2f && c.b < 0.2f; }
    static bool Lit(Color c) { return c.r + c.g + c.b > 0.6f; }  // brighter than the empty background

    GameObject* canvasObject;
    Canvas* canvas;
};

TEST_F(UiRenderTest, AnImageAtFillHalfCoversAboutHalfItsRectangle) {
    struct Case {
        FillMethod method;
        Rect shownHalf;  // window pixels that must be covered
    };
    const Case cases[] = {{FillMethod::Horizontal, {20, 20, 50, 100}},
                          {FillMethod::Vertical, {20, 20, 100, 50}},
                          {FillMethod::Radial360, {20, 20, 50, 100}}};  // from the bottom, clockwise: the left half
    Image& image = Element("Fill", {20, 20}, {100, 100}).AddComponent<Image>([](Image& i) {
        i.color = {1, 0, 0, 1};
        i.type = ImageType::Filled;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.method));
        image.fillMethod = c.method;
        image.SetFillAmount(0.5f);
        auto frame = Draw();
        ASSERT_TRUE(frame);
        const int covered = Count(*frame, {20, 20, 100, 100}, Red);
        // Half of 100 x 100 is 5000 pixels; the 250 either way leaves room for how edge pixels are
        // rounded.
        EXPECT_NEAR(covered, 5000, 250);
        // The amount alone would not show which half is filled. The rectangle is inset by 3 pixels
        // a side to stay off the edges: 50 x 100 becomes 44 x 94 = 4136 pixels, of which more than
        // 95 percent must be red.
        EXPECT_GT(Count(*frame, {c.shownHalf.x + 3, c.shownHalf.y + 3, c.shownHalf.width - 6, c.shownHalf.height - 6}, Red),
                  (c.shownHalf.width - 6) * (c.shownHalf.height - 6) * 0.95f);
    }
    image.SetFillAmount(0);
    auto frame = Draw();
    EXPECT_EQ(Count(*frame, {20, 20, 100, 100}, Red), 0);
}

TEST_F(UiRenderTest, ChineseTextIsDrawnInTheFrameItIsSet) {
    Text& text = Element("Label", {20, 100}, {280, 60}).AddComponent<Text>([](Text& t) {
        t.text = "";
        t.fontSize = 32;
    });
    auto before = Draw();
    // Proves the area is dark beforehand, so the pixels counted later can only come from the new
    // string.
    ASSERT_EQ(Count(*before, {20, 100, 280, 60}, Lit), 0);
    // The field is assigned directly with no call to announce the change, and the very next Draw
    // has to show the glyphs.
    text.text = "你好，世界";
    auto frame = Draw();
    const int strokes = Count(*frame, {20, 100, 280, 60}, Lit);
    EXPECT_GT(strokes, 300);
    EXPECT_EQ(Count(*frame, {0, 0, float(kWidth), 100}, Lit), 0) << "nothing outside the text's rectangle";
}

TEST_F(UiRenderTest, TheCanvasScalesWithTheWindowByItsReferenceResolution) {
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    // 320 x 240 is twice the reference in both directions, so the scale is 2: the box from 10 to
    // 60 units covers pixels 20 to 120, which gives 100 x 100.
    canvas->referenceResolution = {160, 120};
    Element("Box", {10, 10}, {50, 50}).AddComponent<Image>().color = {1, 0, 0, 1};
    auto frame = Draw();
    EXPECT_EQ(Count(*frame, {0, 0, float(kWidth), float(kHeight)}, Red), 100 * 100);
    // One pixel inside two opposite corners, which pins down the position as well as the area.
    EXPECT_TRUE(Red(frame->GetPixel(21, 21)));
    EXPECT_TRUE(Red(frame->GetPixel(119, 119)));
}

TEST_F(UiRenderTest, AScrollViewClipsItsContentToItsRectangle) {
    GameObject& view = Element("View", {50, 50}, {100, 50});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    // Six times as tall as the view and taller than the window, so without clipping it would paint
    // far above the view.
    GameObject& content = Element("Content", {0, 0}, {100, 300}, &view);
    content.AddComponent<Image>().color = {1, 0, 0, 1};
    scroll.content = Ref<RectTransform>(content.GetComponent<RectTransform>());
    auto frame = Draw();
    EXPECT_EQ(Count(*frame, {50, 50, 100, 50}, Red), 100 * 50);
    // The same total over the whole window means that no red pixel lies outside the view.
    EXPECT_EQ(Count(*frame, {0, 0, float(kWidth), float(kHeight)}, Red), 100 * 50);
}

TEST_F(UiRenderTest, AButtonThatIsNotInteractableShowsItsDisabledTint) {
    GameObject& o = Element("Button", {20, 20}, {60, 40});
    o.AddComponent<Image>();
    Button& button = o.AddComponent<Button>();
    button.colors.disabledColor = {0.5f, 0.5f, 0.5f, 1};
    auto normal = Draw();
    // The middle of the button, which covers 20 to 80 by 20 to 60; the untinted image is white
    // there.
    EXPECT_GT(normal->GetPixel(50, 40).r, 0.95f);
    button.interactable = false;
    auto disabled = Draw();
    EXPECT_NEAR(disabled->GetPixel(50, 40).r, 0.5f, 0.02f);
}

}  // namespace
