/*
 * Checks how fed keys, buttons, touches and axes turn into the per-frame state that the static
 * queries return. Feeding only queues a change: it shows after the next BeginFrame, so each test
 * feeds, begins a frame, then asks. The tests call BeginFrame on the input themselves rather than
 * stepping the engine, which gives them exact control over frames and their length.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/input/input_system.h"

namespace {

using Platform::Input;
using Platform::KeyCode;

constexpr float kDt = 0.1f;

// The input of a bare engine, which the static queries read.
struct EngineInput {
    // Must stay above `input`: members are initialized in order, and the reference points into a
    // system that this engine owns.
    Platform::Engine engine;
    Input& input = engine.AddSystem<Platform::InputSystem>().input();
};

TEST(Input, KeyIsDownAndUpForExactlyOneFrame) {
    EngineInput scope;
    Input& input = scope.input;
    input.FeedKey(KeyCode::Space, true);
    input.BeginFrame(kDt);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // Space also drives the named button "Submit", which must follow the same frames as the key.
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    // With nothing new fed, the press is no longer fresh but the key is still held.
    input.BeginFrame(kDt);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetButton("Submit"));
    input.FeedKey(KeyCode::Space, false);
    input.BeginFrame(kDt);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetButtonUp("Submit"));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    input.BeginFrame(kDt);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetButtonUp("Submit"));
}

// A tap shorter than a frame must not be lost, whichever backend path fed it.
struct TapCase {
    const char* what;
    std::function<void(Input&, bool)> feed;
    // These take no Input because the static queries find it through the current engine.
    std::function<bool()> down, up, held;
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.what; }

class InputTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(InputTap, PressAndReleaseBetweenFramesCountsAsBoth) {
    const TapCase& c = GetParam();
    EngineInput scope;
    Input& input = scope.input;
    // Begins a frame first, so that the tap falls between two frames.
    input.BeginFrame(kDt);
    c.feed(input, true);
    c.feed(input, false);
    input.BeginFrame(kDt);
    // Press and release both show in this one frame, though the key is already up and so not held.
    EXPECT_TRUE(c.down());
    EXPECT_TRUE(c.up());
    EXPECT_FALSE(c.held());
    input.BeginFrame(kDt);
    EXPECT_FALSE(c.down());
    EXPECT_FALSE(c.up());
}

INSTANTIATE_TEST_SUITE_P(
    Backends, InputTap,
    ::testing::Values(
        TapCase{"key", [](Input& in, bool d) { in.FeedKey(KeyCode::Return, d); },
                [] { return Input::GetKeyDown(KeyCode::Return); }, [] { return Input::GetKeyUp(KeyCode::Return); },
                [] { return Input::GetKey(KeyCode::Return); }},
        TapCase{"named button", [](Input& in, bool d) { in.FeedButton("Jump", d); },
                [] { return Input::GetButtonDown("Jump"); }, [] { return Input::GetButtonUp("Jump"); },
                [] { return Input::GetButton("Jump"); }},
        TapCase{"mouse as Fire1", [](Input& in, bool d) { in.FeedMouseButton(0, d); },
                [] { return Input::GetButtonDown("Fire1"); }, [] { return Input::GetButtonUp("Fire1"); },
                [] { return Input::GetButton("Fire1"); }},
        TapCase{"pad as Cancel", [](Input& in, bool d) { in.FeedPadButton(Platform::PadButton::B, d); },
                [] { return Input::GetButtonDown("Cancel"); }, [] { return Input::GetButtonUp("Cancel"); },
                [] { return Input::GetButton("Cancel"); }}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in test names, so "mouse as
        // Fire1" becomes "mouse_as_Fire1".
        std::string n = info.param.what;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(Input, TouchTapShowsBeganThenEndedThenGoes) {
    EngineInput scope;
    Input& input = scope.input;
    // Both phases arrive before a single frame begins. They are shown one per frame, so the later
    // one must not overwrite Began.
    input.FeedTouch(3, Platform::TouchPhase::Began, {10, 20});
    input.FeedTouch(3, Platform::TouchPhase::Ended, {12, 20});
    input.BeginFrame(kDt);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, Platform::TouchPhase::Began);
    // A touch also presses "Fire1", as the first mouse button does.
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    input.BeginFrame(kDt);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, Platform::TouchPhase::Ended);
    // The ended touch was shown for its one frame and is now dropped.
    input.BeginFrame(kDt);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, AxisEasesTowardsRawAndSnapsThroughZeroOnReversal) {
    EngineInput scope;
    Input& input = scope.input;
    input.FeedKey(KeyCode::Right, true);
    input.BeginFrame(kDt);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    // One frame of 0.1 s at that rate moves the axis by 0.3.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);  // 3 units per second
    // Five more frames would bring it to 1.8 without the cap.
    for (int i = 0; i < 5; ++i) input.BeginFrame(kDt);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);  // capped at the raw value

    input.FeedKey(KeyCode::Right, false);
    input.FeedKey(KeyCode::Left, true);
    input.BeginFrame(kDt);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1);
    // Easing on from 1 would give 0.7, still pointing right after the player has turned left.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);  // from zero, not from 1

    input.FeedKey(KeyCode::Left, false);
    input.BeginFrame(kDt);
    // With no key held it eases back by 0.3, which from -0.3 lands on zero.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0, 1e-5f);
}

TEST(Input, KeyTappedBetweenFramesMovesItsAxisForOneFrame) {
    EngineInput scope;
    Input& input = scope.input;
    input.BeginFrame(kDt);
    // Both inputs are up again before the frame begins, so reading only the held state would miss
    // them. One is a key and the other a pad button, which covers both sources on separate axes.
    input.FeedKey(KeyCode::Down, true);
    input.FeedKey(KeyCode::Down, false);
    input.FeedPadButton(Platform::PadButton::DpadRight, true);
    input.FeedPadButton(Platform::PadButton::DpadRight, false);
    input.BeginFrame(kDt);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), -1);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    // The taps counted for one frame only, so both axes fall back to zero.
    input.BeginFrame(kDt);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0);
}

TEST(Input, ScriptedAxisHoldsItsValueUntilReleased) {
    EngineInput scope;
    Input& input = scope.input;
    input.FeedAxis("Vertical", 0.5f);
    // Fed once and held over ten frames; that is also long enough for the eased value to reach
    // 0.5, which at 0.3 a frame takes two.
    for (int i = 0; i < 10; ++i) input.BeginFrame(kDt);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.5f);
    // Feeding 0 is how a scripted axis is let go.
    input.FeedAxis("Vertical", 0);
    input.BeginFrame(kDt);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0);
}

}  // namespace
