/*
 * Drives the SDL input backend with synthetic events and checks what game code then reads from
 * Input and Screen. The helpers only queue events; nothing reaches Input until Frame pumps SDL's
 * queue and steps the engine, so each test pushes, runs a frame and then asserts. The expected
 * positions rest on the fixture's 320 x 240 window and on a y axis that grows upwards, the
 * opposite of SDL's.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "helpers/display_fixture.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"

namespace {
using namespace Platform;

class SdlInputTest : public TestSupport::DisplayFixture {
protected:
    // Pushes events through SDL's queue and runs a frame, as the app's loop does.
    void Frame() {
        // Pumping comes first so that the step already sees this frame's events. The result of
        // PumpEvents is dropped here, so a test about closing has to call it directly.
        desktop->PumpEvents();
        engine.Step(1.0f / 60);
    }
    // Only the scancode is filled in and the key symbol stays zero, so the bindings are tested by
    // physical key and not by keyboard layout.
    void Key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        e.key.windowID = desktop->window().id();
        SDL_PushEvent(&e);
    }
    // SDL gives finger positions as fractions of the window with y growing downwards: (0.75, 0.25)
    // is pixel x 0.75 * 320 = 240 and, from the bottom, y (1 - 0.25) * 240 = 180.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    // Buttons and axes share the instance id 7, so their events count as coming from one pad.
    void PadButton(Uint8 button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = 7;
        e.cbutton.button = button;
        SDL_PushEvent(&e);
    }
    void PadAxis(Uint8 axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = 7;
        e.caxis.axis = axis;
        e.caxis.value = value;
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlInputTest, KeysFeedTheNamedButtonsAndAxes) {
    struct Case {
        SDL_Scancode key;
        const char* button;  // or null
        const char* axis;    // or null
        // Expected axis value while the key is held; the button rows leave it at 0 and it is not
        // read.
        float raw;
    };
    const Case cases[] = {
        {SDL_SCANCODE_RETURN, "Submit", nullptr, 0},   {SDL_SCANCODE_SPACE, "Submit", nullptr, 0},
        {SDL_SCANCODE_ESCAPE, "Cancel", nullptr, 0},   {SDL_SCANCODE_AC_BACK, "Cancel", nullptr, 0},
        {SDL_SCANCODE_LCTRL, "Fire1", nullptr, 0},     {SDL_SCANCODE_W, nullptr, "Vertical", 1},
        {SDL_SCANCODE_DOWN, nullptr, "Vertical", -1},  {SDL_SCANCODE_A, nullptr, "Horizontal", -1},
        {SDL_SCANCODE_RIGHT, nullptr, "Horizontal", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.key));
        Key(c.key, true);
        Frame();
        if (c.button) {
            EXPECT_TRUE(Input::GetButtonDown(c.button));
        } else {
            EXPECT_EQ(Input::GetAxisRaw(c.axis), c.raw);
        }
        // The release is part of the loop's setup too: Return and Space both feed Submit, so a
        // Return still held would keep Space from showing as a new press.
        Key(c.key, false);
        Frame();
        if (c.button) EXPECT_FALSE(Input::GetButton(c.button));
        else EXPECT_EQ(Input::GetAxisRaw(c.axis), 0);
    }
    Key(SDL_SCANCODE_GRAVE, true);
    Key(SDL_SCANCODE_F, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::BackQuote));
    EXPECT_TRUE(Input::GetKey(KeyCode::F));
}

TEST_F(SdlInputTest, TheMouseIsInWindowPixelsFromTheLowerLeft) {
    // SDL measures 40 down from the top, so the expected y is 240 - 40 = 200.
    SDL_WarpMouseInWindow(desktop->window().handle(), 30, 40);
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vec2(30, kHeight - 40));
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    // The click carries its own position and no motion event precedes it, so the pointer has to
    // follow the button event to (50, 180).
    e.button.x = 50;
    e.button.y = 60;
    SDL_PushEvent(&e);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_EQ(Input::mousePosition(), Vec2(50, kHeight - 60));
}

TEST_F(SdlInputTest, FingersHavePhasesAndTheFirstOneIsAlsoThePointer) {
    Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.5f);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // SDL's ids are arbitrary numbers; game code gets small ones counted from 0, here 1001 as 0
    // and later 2002 as 1.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(80, 120));
    EXPECT_EQ(Input::mousePosition(), Vec2(80, 120));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetButton("Fire1"));

    Finger(SDL_FINGERDOWN, 2002, 0.75f, 0.25f);
    Finger(SDL_FINGERMOTION, 1001, 0.5f, 0.5f);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(240, 180));
    EXPECT_EQ(Input::mousePosition(), Vec2(160, 120)) << "only the first finger moves the pointer";

    Finger(SDL_FINGERUP, 1001, 0.5f, 0.5f);
    Frame();
    // A lifted finger is still listed for one frame with phase Ended, so that game code can react
    // to it.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Finger(SDL_FINGERUP, 2002, 0.75f, 0.25f);
    Frame();
    // The first frame reports the second finger as Ended, and the next one drops it from the list.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, GamePadButtonsAndTheLeftStickFeedButtonsAndAxes) {
    PadButton(SDL_CONTROLLER_BUTTON_A, true);
    PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // SDL's stick is negative when pushed up while Vertical is positive upwards, so the sign
    // flips: -32767 reads as 1.
    PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -32767);  // stick pushed up
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1);

    PadButton(SDL_CONTROLLER_BUTTON_A, false);
    PadButton(SDL_CONTROLLER_BUTTON_B, true);
    // 3000 of 32767 is about 0.09 of full travel and has to read as exactly 0, not as a small
    // drift.
    PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 3000);  // inside the dead zone
    PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    EXPECT_FALSE(Input::GetButton("Submit"));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
    PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1);
}

TEST_F(SdlInputTest, LosingFocusReleasesWhatIsHeld) {
    Key(SDL_SCANCODE_D, true);
    Frame();
    ASSERT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    e.window.windowID = desktop->window().id();
    SDL_PushEvent(&e);
    // No key-up was queued for D, so the axis can return to 0 only because the focus event itself
    // clears held keys.
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
}

TEST_F(SdlInputTest, AResizedWindowSetsTheScreenSizeAndACloseRequestEndsTheLoop) {
    SDL_SetWindowSize(desktop->window().handle(), 400, 300);
    Frame();
    EXPECT_EQ(Screen::width(), 400);
    EXPECT_EQ(Screen::height(), 300);
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(desktop->PumpEvents());
}

}  // namespace
