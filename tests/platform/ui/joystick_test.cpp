/*
 * Checks a joystick that turns a pointer position into a direction of length 1 at most, and falls
 * back to keys or the pad when no pointer holds it. The fixture builds the pad image, its handle
 * and the component. The tests then compare the reported direction with the handle's offset, which
 * must agree.
 */
#include <gtest/gtest.h>

#include "helpers/ui_fixture.h"
#include "platform/ui/joystick.h"

using namespace Platform;

namespace {

// A joystick 200 units wide centred at (200, 200), with a handle anchored at its centre.
class JoystickTest : public TestSupport::UiFixture {
protected:
    JoystickTest() {
        Image& pad = ImageAt("Joystick", {100, 100}, {200, 200});
        Image& knob = ImageAt("Handle", {0, 0}, {40, 40}, &pad.gameObject());
        RectTransform& h = *knob.GetComponent<RectTransform>();
        // With both anchors and the pivot at the middle, anchoredPosition is the offset from the
        // pad's centre, so zero means at rest.
        h.anchorMin = h.anchorMax = h.pivot = {0.5f, 0.5f};
        stick = &pad.gameObject().AddComponent<Joystick>();
        stick->handle = Ref<RectTransform>(&h);
        handle = &h;
    }
    Joystick* stick;
    RectTransform* handle;
};

TEST_F(JoystickTest, DragGivesTheOffsetFromTheCentreClampedAtTheRim) {
    struct Case {
        Vec2 at;
        Vec2 value;
        const char* what;
    };
    MoveMouse({200, 200});
    // The one press starts on the joystick, and the button stays down through the loop, so the
    // cases outside the pad are still drags.
    MouseButton(true);
    Frames(1);
    EXPECT_TRUE(stick->held());
    EXPECT_TRUE(events().IsPointerOverGameObject());
    // The value is the offset divided by the radius of 100. At (250, 250) that is (0.5, 0.5),
    // shorter than 1 and left alone; at (500, 500) it is (3, 3), which is cut to length 1 as
    // 0.7071 on each axis.
    for (const Case& c : {Case{{200, 200}, {0, 0}, "centre"}, Case{{300, 200}, {1, 0}, "right rim"},
                          Case{{200, 100}, {0, -1}, "bottom rim"}, Case{{250, 250}, {0.5f, 0.5f}, "inside"},
                          Case{{600, 200}, {1, 0}, "far right: clamped"},
                          Case{{500, 500}, {0.7071068f, 0.7071068f}, "far diagonal: clamped to length 1"}}) {
        MoveMouse(c.at);
        Frames(1);
        EXPECT_NEAR(stick->Horizontal(), c.value.x, 1e-5f) << c.what;
        EXPECT_NEAR(stick->Vertical(), c.value.y, 1e-5f) << c.what;
        // The handle moves by the clamped value times the radius, so it stops at the rim even when
        // the pointer is far beyond.
        EXPECT_NEAR(glm::length(handle->anchoredPosition() - c.value * 100.0f), 0, 1e-3f) << c.what;
    }
    EXPECT_TRUE(stick->held()) << "it keeps the pointer that left it";
    MouseButton(false);
    Frames(1);
    EXPECT_FALSE(stick->held());
    EXPECT_EQ(stick->Direction(), Vec2(0)) << "released";
    EXPECT_EQ(handle->anchoredPosition(), Vec2(0));
}

TEST_F(JoystickTest, KeysAndPadFeedItWhileNoFingerHoldsIt) {
    Key(KeyCode::Right, true);
    Key(KeyCode::Up, true);
    Frames(1);
    // Two keys at once would give (1, 1); the result is scaled to length 1 so that diagonals are
    // not faster.
    EXPECT_NEAR(stick->Horizontal(), 0.7071068f, 1e-5f);
    EXPECT_NEAR(stick->Vertical(), 0.7071068f, 1e-5f);
    Key(KeyCode::Right, false);
    Key(KeyCode::Up, false);

    // A finger wins over the stick while it holds the joystick.
    input().FeedPadStick({0, -0.5f});
    input().FeedTouch(1, TouchPhase::Began, {150, 200});
    Frames(1);
    // The finger is 50 units left of the centre, hence -0.5, and nothing of the pad's -0.5 on the
    // other axis is mixed in.
    EXPECT_EQ(stick->Direction(), Vec2(-0.5f, 0));
    input().FeedTouch(1, TouchPhase::Ended, {150, 200});
    Frames(1);
    // The pad stick has been held all along, so its value returns once the finger lifts.
    EXPECT_EQ(stick->Direction(), Vec2(0, -0.5f));
}

TEST_F(JoystickTest, HiddenJoystickReadsZero) {
    MoveMouse({300, 200});
    MouseButton(true);
    Frames(1);
    ASSERT_EQ(stick->Horizontal(), 1);
    stick->gameObject().SetActive(false);
    // Read without running a frame: hiding the object has to reset the direction and drop the
    // pointer at once.
    EXPECT_EQ(stick->Direction(), Vec2(0));
    EXPECT_FALSE(stick->held());
    stick->gameObject().SetActive(true);
    canvas->SetEnabled(false);  // hidden with its canvas, the object itself still active
    input().FeedPadStick({1, 0});
    Frames(1);
    EXPECT_EQ(stick->Direction(), Vec2(0));
}

}  // namespace
