// Kit screens in landscape and portrait windows: the canvas keeps its reference screen whole and
// elements move to their portrait places, live, as the window crosses the square.
#include "scenes/kit/arrangement.h"

#include <gtest/gtest.h>

#include "helpers/ui_fixture.h"
#include "platform/ui/text.h"
#include "scenes/kit/ui_kit.h"

namespace {

using namespace Platform;
using Scenes::Kit::Place;
using Scenes::Kit::Spot;

class ArrangementTest : public TestSupport::UiFixture {};

TEST_F(ArrangementTest, AResizeAcrossTheSquareSwitchesTheCanvasAndItsElementsInTheSameFrame) {
    GameObject& canvas = Scenes::Kit::MakeCanvas(world(), "Screen", 0);
    // The first place and font size are for landscape windows, the second for portrait ones.
    Text& label = Scenes::Kit::MakeLabel(canvas, "Title",
                                         Spot(Place::At({0.5f, 1}, {0, -20}, {1200, 80}), Place::At({0.5f, 1}, {0, -60}, {700, 80})),
                                         "TITLE", Scenes::Kit::FontSize(64, 48));
    GameObject& fixed = Scenes::Kit::MakeElement(canvas, "Fixed", Place::Centre({10, 0}, {100, 50}));

    struct Case {
        int width, height;
        Vec2 reference, labelSize;
        int fontSize;
        float labelTop;  // window pixels from the bottom
    };
    // The scale is the smaller of the window's two ratios to the reference. At 1080 x 2340 these
    // are 1.5 and about 1.83, so the 60-unit gap above the title becomes 90 pixels and its top is
    // at 2250. At 2560 x 720 they are 2 and 1, so the gap stays 20 and the top is at 700.
    const Case cases[] = {
        {1280, 720, {1280, 720}, {1200, 80}, 64, 700},
        {720, 1280, {720, 1280}, {700, 80}, 48, 1220},
        {1080, 2340, {720, 1280}, {700, 80}, 48, 2340 - 60 * 1.5f},  // a taller phone: the canvas grows upwards
        {2560, 720, {1280, 720}, {1200, 80}, 64, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        Frames(1);
        ui().Layout();
        EXPECT_EQ(canvas.GetComponent<Canvas>()->referenceResolution, c.reference);
        EXPECT_EQ(label.gameObject().GetComponent<RectTransform>()->rect().width, c.labelSize.x);
        EXPECT_EQ(label.fontSize, c.fontSize);
        const Rect onScreen = label.gameObject().GetComponent<RectTransform>()->ScreenRect();
        // The bottom edge plus the height is the top edge; the tolerance of one pixel allows for
        // rounding in the scale.
        EXPECT_NEAR(onScreen.y + onScreen.height, c.labelTop, 1);
        EXPECT_EQ(fixed.GetComponent<RectTransform>()->anchoredPosition(), Vec2(10, 0));  // one place serves both
    }
}

TEST_F(ArrangementTest, AScreenShownAgainTakesTheShapeTheWindowGotWhileItWasHidden) {
    GameObject& canvas = Scenes::Kit::MakeCanvas(world(), "Popup", 0);
    GameObject& card = Scenes::Kit::MakeElement(canvas, "Card", Spot(Place::Centre({0, 0}, {640, 400}), Place::Centre({0, 0}, {600, 700})));
    Screen::SetSize(1280, 720);
    Frames(1);
    canvas.SetActive(false);
    // The window turns portrait while the popup is inactive, and two frames pass without it.
    Screen::SetSize(720, 1280);
    Frames(2);
    canvas.SetActive(true);
    // No frame is stepped after the popup is switched on, so it has to take its portrait size of
    // 600 x 700 on activation. Otherwise its first frame could show the landscape card of 640 x
    // 400.
    EXPECT_EQ(card.GetComponent<RectTransform>()->sizeDelta, Vec2(600, 700));
}

}  // namespace
