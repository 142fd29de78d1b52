/*
 * Checks how a scroll view places its content, by normalized position, by dragging and by the
 * wheel, and how it clips what lies outside. The fixture builds the view and an empty column, and
 * each test adds lines of 20 units to set how much is hidden. A frame has to follow, since the
 * column's height comes from its layout group and the scroll range from that height.
 */
#include <gtest/gtest.h>

#include "helpers/ui_fixture.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"

using namespace Platform;

namespace {

// A 200 x 100 view at (100, 100) over a column of 20-unit lines that fits its height to them.
class ScrollRectTest : public TestSupport::UiFixture {
protected:
    ScrollRectTest() {
        Image& view = ImageAt("View", {100, 100}, {200, 100});
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        RectTransform& c = Element("Content", {0, 0}, {0, 0}, &view.gameObject());
        // Stretched across the view's top edge with the pivot on it, the content grows downwards
        // as lines are added.
        c.anchorMin = {0, 1};
        c.anchorMax = {1, 1};
        c.pivot = {0.5f, 1};
        c.gameObject().AddComponent<VerticalLayoutGroup>([](VerticalLayoutGroup& l) {
            l.childControlWidth = true;
            l.fitToChildren = true;
        });
        content = &c;
        scroll->content = Ref<RectTransform>(&c);
    }
    // The width of 0 is filled in by the layout group, which controls its children's width. The
    // height of 20 is what the column adds up.
    Button& AddLine(int* clicks = nullptr) {
        return ButtonAt("Line", {0, 0}, {0, 20}, clicks, &content->gameObject());
    }
    ScrollRect* scroll;
    RectTransform* content;
};

TEST_F(ScrollRectTest, NormalizedPositionPlacesTheContentAndHoldsWhileItGrows) {
    for (int i = 0; i < 15; ++i) AddLine();  // 300 units: 200 hidden
    Frames(1);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1);
    EXPECT_EQ(content->ScreenRect(), (Rect{100, -100, 200, 300})) << "position 1 shows the top";
    EXPECT_EQ(scroll->hiddenPixels().y, 200);

    struct Case {
        float set, stored, bottom;
    };
    // The content's bottom is 100 - 200 * position: 100 at 0, 0 at 0.5 and -100 at 1. Values
    // outside 0 to 1 are clamped, so -3 acts as 0 and 7 as 1.
    for (const Case& c : {Case{0, 0, 100}, Case{0.5f, 0.5f, 0}, Case{-3, 0, 100}, Case{7, 1, -100}}) {
        scroll->SetVerticalNormalizedPosition(c.set);
        Frames(1);
        EXPECT_EQ(scroll->verticalNormalizedPosition(), c.stored) << c.set;
        EXPECT_EQ(content->ScreenRect().y, c.bottom) << c.set;
    }

    scroll->SetVerticalNormalizedPosition(0);
    for (int i = 0; i < 5; ++i) AddLine();
    Frames(1);
    // Twenty lines make 400 units and leave 300 hidden. The position stays 0, so the bottom edge
    // stays at 100 and the growth goes upwards.
    EXPECT_EQ(content->ScreenRect(), (Rect{100, 100, 200, 400})) << "the bottom stays in view";
}

TEST_F(ScrollRectTest, ShortContentSitsAtTheTop) {
    AddLine();
    AddLine();
    scroll->SetVerticalNormalizedPosition(0);
    Frames(1);
    // Two lines fill 40 of the 100 units, so nothing can scroll and the requested 0 has no effect:
    // the top stays at 200 and the bottom is 160.
    EXPECT_EQ(content->ScreenRect(), (Rect{100, 160, 200, 40}));
    EXPECT_EQ(scroll->hiddenPixels().y, 0);
}

TEST_F(ScrollRectTest, DraggingAndTheWheelScrollAndADragCancelsTheClick) {
    int clicks = 0;
    AddLine(&clicks);
    for (int i = 0; i < 14; ++i) AddLine();
    Frames(1);

    // Press on the first line, drag the content up by 100 pixels: half of what is hidden.
    MoveMouse({150, 190});
    MouseButton(true);
    Frames(1);
    // Of the 112 pixels moved, the first 12 only start the drag. The 100 from 202 to 302 scroll,
    // and 100 of 200 hidden units is 0.5.
    for (float y : {202.0f, 250.0f, 302.0f}) {
        MoveMouse({150, y});
        Frames(1);
    }
    MouseButton(false);
    Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);

    // The drag ended at y = 302, above the view, so the pointer has to come back over it for the
    // wheel to count.
    MoveMouse({150, 150});
    input().FeedScroll(1);  // one notch up over the view: 30 units of 200
    Frames(1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.65f, 1e-5f);
    input().FeedScroll(-100);
    Frames(1);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, LinesOutsideTheViewAreClippedFromThePointer) {
    int first = 0;
    AddLine(&first);
    for (int i = 0; i < 14; ++i) AddLine();
    scroll->SetVerticalNormalizedPosition(0);  // the first line is now above the view
    Frames(1);
    const Rect line = content->gameObject().GetChild(0)->GetComponent<Image>()->windowRect();
    // The content spans 100 to 400, so its first line starts at 380. The click below means
    // something only if the line really is above the view's top edge at 200.
    ASSERT_GT(line.y, 200);
    MouseClick({150, line.y + 10});
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(events().IsPointerOverGameObject());
}

}  // namespace
