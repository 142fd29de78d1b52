#include <gtest/gtest.h>

#include "helpers/ui_fixture.h"
#include "platform/ui/layout_group.h"

using namespace Platform;

namespace {

class LayoutGroupTest : public TestSupport::UiFixture {
protected:
    // A 300 x 400 panel at (100, 100) with three children 40, 60 and 20 units tall.
    template <class Group>
    Group& Panel() {
        RectTransform& panel = Element("Panel", {100, 100}, {300, 400});
        Group& g = panel.gameObject().AddComponent<Group>([](Group& l) {
            l.padding = Padding{10, 20, 30, 40};
            l.spacing = 5;
        });
        for (float extent : {40.0f, 60.0f, 20.0f})
            children.push_back(&Element("Item", {0, 0}, {extent, extent}, &panel.gameObject()));
        return g;
    }
    std::vector<RectTransform*> children;
};

TEST_F(LayoutGroupTest, ColumnStacksChildrenFromTheTopInsideThePadding) {
    VerticalLayoutGroup& group = Panel<VerticalLayoutGroup>();
    group.childAlignment = TextAnchor::LowerRight;
    children[1]->gameObject().SetActive(false);  // hidden children leave no gap
    Frames(1);
    // Column height 40 + 5 + 20 = 65, resting on the bottom inner edge 140, right edge 380.
    EXPECT_EQ(children[0]->ScreenRect(), (Rect{340, 165, 40, 40}));
    EXPECT_EQ(children[2]->ScreenRect(), (Rect{360, 140, 20, 20}));

    children[1]->gameObject().SetActive(true);
    group.childAlignment = TextAnchor::UpperLeft;
    group.childControlWidth = true;
    Frames(1);
    // Top inner edge: 100 + 400 - 30 = 470; left inner edge 110, inner width 270.
    EXPECT_EQ(children[0]->ScreenRect(), (Rect{110, 430, 270, 40}));
    EXPECT_EQ(children[1]->ScreenRect(), (Rect{110, 365, 270, 60}));
    EXPECT_EQ(children[2]->ScreenRect(), (Rect{110, 340, 270, 20}));
}

TEST_F(LayoutGroupTest, RowPlacesChildrenLeftToRightAndFitsItsWidth) {
    HorizontalLayoutGroup& group = Panel<HorizontalLayoutGroup>();
    group.childAlignment = TextAnchor::MiddleCenter;
    group.fitToChildren = true;
    Frames(1);
    // Width 10 + 40 + 5 + 60 + 5 + 20 + 20 = 160, growing from the panel's left-edge pivot.
    const RectTransform& panel = *group.GetComponent<RectTransform>();
    EXPECT_EQ(panel.rect().width, 160);
    // Inner height 330 from y 140; children are centred across it.
    EXPECT_EQ(children[0]->ScreenRect(), (Rect{110, 285, 40, 40}));
    EXPECT_EQ(children[1]->ScreenRect(), (Rect{155, 275, 60, 60}));
    EXPECT_EQ(children[2]->ScreenRect(), (Rect{220, 295, 20, 20}));
}

}  // namespace
