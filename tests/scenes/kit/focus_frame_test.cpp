// The focus frame of kit buttons: it follows the event system's selection, also onto a button
// that cannot be pressed now.
#include "scenes/kit/focus_frame.h"

#include <gtest/gtest.h>

#include "helpers/ui_fixture.h"
#include "scenes/kit/ui_kit.h"

namespace {

using namespace Platform;
using Scenes::Kit::Place;

class FocusFrameTest : public TestSupport::UiFixture {};

TEST_F(FocusFrameTest, OnlyTheSelectedButtonShowsItsFramePressableOrNot) {
    Button& first =
        Scenes::Kit::MakeButton(*canvasObject, "First", Place::Centre({-200, 0}, {160, 60}), "ONE");
    Button& second =
        Scenes::Kit::MakeButton(*canvasObject, "Second", Place::Centre({200, 0}, {160, 60}), "TWO");
    GameObject& firstFrame = *first.gameObject().Find("Focus");
    GameObject& secondFrame = *second.gameObject().Find("Focus");
    Frames(1);
    EXPECT_FALSE(firstFrame.activeSelf());
    EXPECT_FALSE(secondFrame.activeSelf());

    events().SetSelectedGameObject(&first.gameObject());
    Frames(1);
    EXPECT_TRUE(firstFrame.activeSelf());
    EXPECT_FALSE(secondFrame.activeSelf());

    // The right arrow moves the focus, and the frame with it.
    input().FeedKey(KeyCode::Right, true);
    Frames(1);
    input().FeedKey(KeyCode::Right, false);
    Frames(1);
    EXPECT_FALSE(firstFrame.activeSelf());
    EXPECT_TRUE(secondFrame.activeSelf());

    // A button greyed out while it has the focus keeps its frame: the focus never vanishes.
    second.interactable = false;
    Frames(1);
    EXPECT_TRUE(secondFrame.activeSelf());
}

}  // namespace
