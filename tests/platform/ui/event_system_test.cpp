/*
 * Covers two jobs of the event system: telling whether a pointer is over the interface, and moving
 * the selection with keys or a game pad. The pointer tests place elements and query after a frame
 * has run. The navigation tests share a grid of buttons whose positions decide where each move
 * lands, and they read the result as the name of the selected object.
 */
#include <gtest/gtest.h>

#include "helpers/ui_fixture.h"
#include "platform/ui/text.h"

using namespace Platform;

namespace {

class EventSystemTest : public TestSupport::UiFixture {};

TEST_F(EventSystemTest, PointerOverInterfaceCountsOnlyElementsThatCatchThePointer) {
    ButtonAt("Pause", {100, 100}, {100, 50});
    // An image catches the pointer by default, so this one is opted out to show that being drawn
    // is not enough.
    ImageAt("Decor", {400, 100}, {100, 50}).raycastTarget = false;
    Element("Label", {400, 300}, {100, 50}).gameObject().AddComponent<Text>().text = "SCORE";

    Frames(1);
    EXPECT_FALSE(events().IsPointerOverGameObject()) << "no mouse seen yet";

    struct Case {
        Vec2 at;
        bool over;
        const char* what;
    };
    for (const Case& c : {Case{{150, 125}, true, "over a button"}, Case{{10, 10}, false, "outside"},
                          Case{{450, 125}, false, "over an image that lets the pointer through"},
                          Case{{450, 325}, false, "over a text label"}}) {
        MoveMouse(c.at);
        Frames(1);
        EXPECT_EQ(events().IsPointerOverGameObject(), c.over) << c.what;
        // The id -1 asks about the mouse alone; the call without an id also counts fingers, as the
        // touch part below shows.
        EXPECT_EQ(events().IsPointerOverGameObject(-1), c.over) << c.what;
    }

    // The mouse is parked outside the elements first, so a true answer can only come from the
    // finger.
    MoveMouse({10, 10});
    input().FeedTouch(7, TouchPhase::Began, {150, 125});
    Frames(1);
    EXPECT_TRUE(events().IsPointerOverGameObject()) << "a finger on the button";
    EXPECT_TRUE(events().IsPointerOverGameObject(7));
    EXPECT_FALSE(events().IsPointerOverGameObject(-1));
    input().FeedTouch(7, TouchPhase::Ended, {150, 125});
    Frames(2);
    EXPECT_FALSE(events().IsPointerOverGameObject()) << "the finger lifted";
}

TEST_F(EventSystemTest, HiddenCanvasLetsThePointerThrough) {
    ButtonAt("Menu", {100, 100}, {100, 50});
    MoveMouse({150, 125});
    Frames(1);
    ASSERT_TRUE(events().IsPointerOverGameObject());
    // Only the canvas component is disabled. The button object stays active, yet it neither
    // catches the pointer nor adds to the draw list.
    canvas->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(events().IsPointerOverGameObject());
    EXPECT_TRUE(ui().drawList().empty());
}

// A 3 x 2 grid of buttons plus one off to the side:
//
//   [TL] [TM] [TR]
//   [BL] [BM] [BR]      [Far]
class NavigationTest : public EventSystemTest {
protected:
    NavigationTest() {
        const char* names[] = {"BL", "BM", "BR", "TL", "TM", "TR"};
        // The column is i % 3 and the row is i / 3, with y growing upwards. For example i = 5
        // gives column 2 and row 1, so TR sits at (400, 200).
        for (int i = 0; i < 6; ++i)
            grid[i] = &ButtonAt(names[i], {100.0f + 150 * (i % 3), 100.0f + 100 * (i / 3)}, {100, 50}, &clicks[i]);
        far = &ButtonAt("Far", {700, 60}, {50, 50});
        // Set before any frame has run, so the first Frames(1) in a test selects BL.
        events().firstSelectedGameObject = &grid[0]->gameObject();
    }
    std::string Selected() {
        GameObject* o = events().currentSelectedGameObject();
        return o ? o->name() : "none";
    }
    Button* grid[6];
    Button* far;
    int clicks[6] = {};
};

TEST_F(NavigationTest, KeysMoveToTheNearestButtonInThatDirectionAndSubmitPressesIt) {
    Frames(1);
    EXPECT_EQ(Selected(), "BL") << "the first selected element is selected at start";
    Tap(KeyCode::Right);
    EXPECT_EQ(Selected(), "BM");
    Tap(KeyCode::Up);
    EXPECT_EQ(Selected(), "TM");
    Tap(KeyCode::Right);
    EXPECT_EQ(Selected(), "TR");
    Tap(KeyCode::Right);
    EXPECT_EQ(Selected(), "Far") << "nothing else lies to the right";
    Tap(KeyCode::Right);
    EXPECT_EQ(Selected(), "Far") << "at the edge the selection stays";
    // Far spans y 60 to 110, which overlaps the bottom row at 100 to 150 but not the top row at
    // 200 to 250, so the move lands on BR.
    Tap(KeyCode::Left);
    EXPECT_EQ(Selected(), "BR") << "the same row wins over the nearer diagonal";

    Tap(KeyCode::Return);
    // Index 2 is BR, the selected button, and index 5 is TR, which was selected earlier and must
    // not be pressed.
    EXPECT_EQ(clicks[2], 1);
    EXPECT_EQ(clicks[5], 0);
}

TEST_F(NavigationTest, AButtonFarAlongTheSameRowWinsOverANearerOneInTheRowAbove) {
    // A bottom row of three spread wide under the grid's nearer row: sideways moves keep to it.
    Button& left = ButtonAt("Left", {0, 0}, {120, 40});
    ButtonAt("Middle", {380, 0}, {60, 60});
    ButtonAt("Right", {640, 0}, {120, 40});
    Frames(1);
    // Overrides the fixture's first selection of BL, so the moves start from the new bottom row.
    events().SetSelectedGameObject(&left.gameObject());
    Tap(KeyCode::Right);
    EXPECT_EQ(Selected(), "Middle");
    Tap(KeyCode::Right);
    EXPECT_EQ(Selected(), "Right");
    // Right spans x 640 to 760 and Far spans 700 to 750 above it, so Far is the button in the same
    // column.
    Tap(KeyCode::Up);
    EXPECT_EQ(Selected(), "Far") << "up the same column";
}

TEST_F(NavigationTest, KeyTapsShorterThanAFrameStillMoveTheSelection) {
    Frames(1);
    for (KeyCode k : {KeyCode::Right, KeyCode::Up, KeyCode::Right}) {
        Key(k, true);
        // Down and up both arrive before the frame runs. Reading only the held state would miss
        // the tap, so the press itself has to be remembered until the frame.
        Key(k, false);
        Frames(1);
    }
    EXPECT_EQ(Selected(), "TR");
}

TEST_F(NavigationTest, GamePadStickAndHeldKeysRepeatAfterTheDelay) {
    Frames(1);
    // Mostly sideways with a slight upward lean; the larger axis decides, so this is a move to the
    // right.
    input().FeedPadStick({0.9f, 0.1f});
    Frames(1);
    EXPECT_EQ(Selected(), "BM");
    Seconds(0.4f);
    EXPECT_EQ(Selected(), "BM") << "held, it waits for the repeat delay";
    // About 0.55 seconds have now passed since the first move, enough for one repeat but not for a
    // step beyond BR.
    Seconds(0.15f);
    EXPECT_EQ(Selected(), "BR");
    // A deflection of 0.3 is too small to move the selection. After this frame the push upwards
    // counts as a new move and acts at once, without waiting for a repeat.
    input().FeedPadStick({0.3f, 0});
    Frames(1);
    input().FeedPadStick({0, 0.8f});
    Frames(1);
    EXPECT_EQ(Selected(), "TR");
}

TEST_F(NavigationTest, NavigationSkipsButtonsThatCannotActAndWorksWhilePaused) {
    Frames(1);
    grid[1]->interactable = false;
    // With game time stopped, navigation still has to react, so it cannot depend on scaled time.
    Time::SetTimeScale(0);
    Tap(KeyCode::Right);
    EXPECT_EQ(Selected(), "BR");
    grid[2]->gameObject().SetActive(false);
    // With no selection there is no starting point for a direction, so Down falls back to the
    // first element instead of searching below.
    events().SetSelectedGameObject(nullptr);
    Tap(KeyCode::Down);
    EXPECT_EQ(Selected(), "BL") << "with nothing selected a move selects the first element";
}

}  // namespace
