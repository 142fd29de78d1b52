/*
 * Drives buttons through simulated mouse, touch and keys, then checks clicks, tint, selection and
 * what template copies carry over. Input is fed first and takes effect when a frame runs, so the
 * order of feed calls and Frames decides what a button sees. The click counters are plain locals
 * raised by listeners, while PopupCounter stands in for a component that a binding reaches by
 * name.
 */
#include <gtest/gtest.h>

#include "helpers/ui_fixture.h"
#include "platform/animation/animation.h"
#include "platform/resources/resources.h"
#include "platform/ui/pointer_events.h"

using namespace Platform;

namespace {

class ButtonTest : public TestSupport::UiFixture {};

// A named operation a button binding reaches.
class PopupCounter : public Component {
    POCKET_COMPONENT(PopupCounter)
public:
    int hits = 0;
    void Hit(int n) { hits += n; }
    // Registers the method under the string that AddCall uses below; the binding finds it by that
    // name, so the two must match.
    static void Describe(ClassBuilder<PopupCounter>& b) { b.Op("Hit", &PopupCounter::Hit); }
};

TEST_F(ButtonTest, ClickFiresOnReleaseOverThePressedButtonOnly) {
    int a = 0, b = 0;
    ButtonAt("A", {100, 100}, {100, 50}, &a);
    ButtonAt("B", {300, 100}, {100, 50}, &b);

    MoveMouse({150, 125});
    MouseButton(true);
    Frames(1);
    EXPECT_EQ(a, 0) << "a press alone does not click";
    MouseButton(false);
    Frames(1);
    EXPECT_EQ(a, 1) << "release over the pressed button clicks it";

    MouseClick({150, 125}, {350, 125});  // pressed on A, released on B
    MouseClick({150, 125}, {20, 20});    // pressed on A, released on nothing
    // The release alone is over A here, so a click needs both the press and the release on the
    // same button.
    MouseClick({20, 20}, {150, 125});    // pressed on nothing, released on A
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    // Leaving the button and coming back before the release still clicks it.
    MoveMouse({150, 125});
    MouseButton(true);
    Frames(1);
    MoveMouse({20, 20});
    Frames(1);
    MoveMouse({160, 130});
    Frames(1);
    MouseButton(false);
    Frames(1);
    EXPECT_EQ(a, 2);
}

TEST_F(ButtonTest, NotInteractableButtonDoesNotFireButStillCatchesThePointer) {
    int clicks = 0;
    Button& button = ButtonAt("Start", {100, 100}, {100, 50}, &clicks);
    // This switches off clicking by pointer, by key and from code, yet the button still counts as
    // an element under the pointer.
    button.interactable = false;

    MouseClick({150, 125});
    EXPECT_FALSE(button.Press());
    // Return acts on the selected object, so the button is selected by hand to prove that the key
    // path is blocked too.
    events().SetSelectedGameObject(&button.gameObject());
    Tap(KeyCode::Return);
    EXPECT_EQ(clicks, 0);

    MoveMouse({150, 125});
    Frames(1);
    EXPECT_TRUE(events().IsPointerOverGameObject());
    EXPECT_EQ(button.state(), SelectionState::Disabled);
    EXPECT_EQ(button.GetComponent<Image>()->tint(), button.colors.disabledColor);

    button.interactable = true;
    EXPECT_TRUE(button.Press());
    EXPECT_EQ(clicks, 1);
    // Interactable is true again at this point, so the refusal below comes from the inactive
    // object alone.
    button.gameObject().SetActive(false);
    EXPECT_FALSE(button.Press()) << "a hidden button cannot be clicked from code either";
}

TEST_F(ButtonTest, TintFollowsHoverPressAndSelection) {
    // The image comes after the button: it is still the button's target.
    RectTransform& rt = Element("Play", {100, 100}, {100, 50});
    Button& button = rt.gameObject().AddComponent<Button>();
    Image& image = rt.gameObject().AddComponent<Image>();
    // Pure red makes the mix visible: the drawn colour is image colour times tint, so red gives 1
    // * pressedColor.r and green gives 0 whatever the tint is.
    image.color = Color{1, 0, 0, 1};

    Frames(1);
    EXPECT_EQ(button.state(), SelectionState::Normal);
    MoveMouse({150, 125});
    Frames(1);
    EXPECT_EQ(button.state(), SelectionState::Highlighted);
    EXPECT_EQ(image.tint(), button.colors.highlightedColor);
    MouseButton(true);
    Frames(1);
    EXPECT_EQ(button.state(), SelectionState::Pressed);
    EXPECT_EQ(image.color, (Color{1, 0, 0, 1})) << "the tint never overwrites the colour game code set";
    const Color drawn = image.drawColor();
    EXPECT_FLOAT_EQ(drawn.r, button.colors.pressedColor.r);
    EXPECT_FLOAT_EQ(drawn.g, 0);
    MouseButton(false);
    // The release and the move away are fed before the same frame. The click still counts, and
    // with the pointer gone the button shows Selected instead of Highlighted.
    MoveMouse({500, 500});
    Frames(1);
    EXPECT_EQ(button.state(), SelectionState::Selected) << "a click selects the button";
}

TEST_F(ButtonTest, TemplateCopiesKeepBindingsAimedAtTheCopyButNotCodeListeners) {
    GameObject& popup = world().CreateTemplate("Popup");
    PopupCounter& original = popup.AddComponent<PopupCounter>();
    GameObject& close = world().CreateObject("Close", &popup);
    auto& button = close.AddComponent<Button>();
    // The binding stores a target object and an operation name. When the template is copied the
    // target becomes the copy's own popup, so the copy ends with 3 hits and the original with 0.
    button.onClick.AddCall(&popup, "Hit", 3);
    int codeClicks = 0;
    // A listener made in code captures this test's local by reference; it stays with the
    // template's button and must not run for the copy.
    button.onClick.AddListener([&] { ++codeClicks; });

    GameObject& copy = world().Instantiate(popup, canvasObject);
    ASSERT_TRUE(copy.Find("Close")->GetComponent<Button>()->Press());
    EXPECT_EQ(copy.GetComponent<PopupCounter>()->hits, 3);
    EXPECT_EQ(original.hits, 0);
    EXPECT_EQ(codeClicks, 0);
}

TEST_F(ButtonTest, ListenersMayClearTheEventWhileItRuns) {
    Button& button = ButtonAt("Once", {0, 0}, {10, 10});
    int runs = 0;
    button.onClick.AddListener([&] {
        ++runs;
        // Clearing from inside the first listener also stops the second one, which has not run yet
        // in this Press. The next Press finds no listeners, so runs stays at 1 instead of reaching
        // 2 or more.
        button.onClick.RemoveAllListeners();
    });
    button.onClick.AddListener([&] { ++runs; });
    button.Press();
    button.Press();
    EXPECT_EQ(runs, 1);
}

TEST_F(ButtonTest, FingerEntersOnTouchAndLeavesOnLift) {
    int enters = 0, exits = 0, clicks = 0;
    Button& shoot = ButtonAt("Shoot", {600, 50}, {100, 100}, &clicks);
    auto& pe = shoot.gameObject().AddComponent<PointerEvents>();
    pe.onPointerEnter.AddListener([&] { ++enters; });
    pe.onPointerExit.AddListener([&] { ++exits; });

    input().FeedTouch(3, TouchPhase::Began, {650, 100});
    Frames(1);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);
    // The finger rests for a few frames; the checks after the lift expect one exit and one click
    // from the whole touch.
    Frames(5);
    input().FeedTouch(3, TouchPhase::Ended, {650, 100});
    Frames(1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, MouseButtonsAreIgnoredWhileAFingerIsDown) {
    int clicks = 0;
    ButtonAt("Once", {100, 100}, {100, 100}, &clicks);
    // A window system reports the finger as a mouse too; the pair must click once.
    input().FeedTouch(0, TouchPhase::Began, {150, 150});
    // The mouse copies the finger's press and release at the same spot. Counting both would give 2
    // clicks.
    MoveMouse({150, 150});
    MouseButton(true);
    Frames(1);
    input().FeedTouch(0, TouchPhase::Ended, {150, 150});
    MouseButton(false);
    Frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClipAnimationColoursAndScalesAnInterfaceElement) {
    AnimationClip& pulse = Resources::Make<AnimationClip>("tests/ui/Pulse", [](AnimationClip& c) {
        // Both tracks run from time 0 to time 1: scale doubles and white turns to red.
        c.ScaleKeys().Key(0, Vec3(1)).Key(1, Vec3(2));
        c.ColorKeys().Key(0, Color{1, 1, 1, 1}).Key(1, Color{1, 0, 0, 1});
    });
    int clicks = 0;
    Button& button = ButtonAt("Next", {100, 100}, {100, 50}, &clicks);
    button.gameObject().AddComponent<Animation>([&](Animation& a) { a.clip = &pulse; });
    // Runs a little past the last key at 1, so the checks see the final values and not a blend.
    Seconds(1.1f);
    const Image& image = *button.GetComponent<Image>();
    EXPECT_EQ(image.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(image.windowRect(), (Rect{100, 100, 200, 100})) << "grown about its lower-left pivot";
    // This point lies outside the original area, which ends at x 200 and y 150, but inside the
    // scaled one, which ends at 300 and 200.
    MouseClick({250, 175});
    EXPECT_EQ(clicks, 1) << "the grown part takes clicks too";
}

}  // namespace
