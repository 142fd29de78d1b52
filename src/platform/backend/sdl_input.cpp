/*
 * Translates SDL's keyboard, mouse, touch and game pad events into Feed calls on Input. Handle is
 * the centre: the small mapping functions turn SDL's codes into the engine's, and PointX and
 * PointY turn window points into pixels with y upwards, using the sizes last given to
 * SetWindowSize. Two lists carry state between events: the fingers now down with their small ids,
 * and the pads with their last stick position. pointerFinger_ decides whether the mouse or a
 * finger moves the pointer.
 */
#include "platform/backend/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"

namespace Platform {
namespace {

KeyCode KeyFor(SDL_Scancode s) {
    // SDL numbers these keys in unbroken runs, so the distance from the first key carries over: D
    // is 3 after A in both. This relies on KeyCode keeping its letters, digits 1 to 9 and function
    // keys in the same order.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return KeyCode(int(KeyCode::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return KeyCode(int(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return KeyCode(int(KeyCode::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
        // SDL puts 0 after 9, outside the run that starts at 1, so it has its own case.
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
        case SDL_SCANCODE_MINUS: return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
        case SDL_SCANCODE_LEFT: return KeyCode::Left;
        case SDL_SCANCODE_RIGHT: return KeyCode::Right;
        case SDL_SCANCODE_UP: return KeyCode::Up;
        case SDL_SCANCODE_DOWN: return KeyCode::Down;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

// Returns false and leaves out untouched for buttons with no counterpart here.
bool PadButtonFor(Uint8 b, PadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: out = PadButton::A; return true;
        case SDL_CONTROLLER_BUTTON_B: out = PadButton::B; return true;
        case SDL_CONTROLLER_BUTTON_X: out = PadButton::X; return true;
        case SDL_CONTROLLER_BUTTON_Y: out = PadButton::Y; return true;
        case SDL_CONTROLLER_BUTTON_START: out = PadButton::Start; return true;
        case SDL_CONTROLLER_BUTTON_BACK: out = PadButton::Back; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = PadButton::DpadLeft; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = PadButton::DpadRight; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: out = PadButton::DpadUp; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = PadButton::DpadDown; return true;
        default: return false;
    }
}

// The order differs from SDL's, which counts the middle button before the right one; -1 means the
// button is ignored.
int MouseButtonFor(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// Sticks rest a little off centre; values inside the dead zone count as 0, and the rest is
// rescaled to reach 1 at the rim.
float StickValue(Sint16 raw) {
    constexpr float kDeadZone = 0.2f;
    // A Sint16 reaches -32768, which would give slightly less than -1 without the clamp.
    const float v = std::clamp(float(raw) / 32767.0f, -1.0f, 1.0f);
    if (std::abs(v) < kDeadZone) return 0;
    // Taking the dead zone off first makes the value grow from 0 at its edge instead of jumping to
    // 0.2. A raw value near 19660 is 0.6, which gives (0.6 - 0.2) / 0.8 = 0.5; copysign does the
    // same for negative values.
    return (v - std::copysign(kDeadZone, v)) / (1 - kDeadZone);
}

}  // namespace

SdlInput::SdlInput(Input& input) : input_(input) {
    // Fingers are turned into pointer input here, the same way on every system.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

SdlInput::~SdlInput() {
    for (Pad& p : pads_)
        if (p.controller) SDL_GameControllerClose(p.controller);
}

void SdlInput::SetWindowSize(int pointWidth, int pointHeight, int pixelWidth, int pixelHeight) {
    // At least 1, because PointX and PointY divide by the point sizes and a window may report 0.
    pointWidth_ = std::max(pointWidth, 1);
    pointHeight_ = std::max(pointHeight, 1);
    pixelWidth_ = std::max(pixelWidth, 1);
    pixelHeight_ = std::max(pixelHeight, 1);
}

// Maps SDL's finger id to a small one that stays the same while the finger is down. With ids 0 and
// 2 in use, a new finger gets 1. Without create, an unknown finger gives -1.
int SdlInput::FingerIdFor(std::int64_t sdlId, bool create) {
    for (const Finger& f : fingers_)
        if (f.sdlId == sdlId) return f.id;
    if (!create) return -1;
    int id = 0;  // the lowest number no finger down holds, as phones number touches
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; })) ++id;
    fingers_.push_back({sdlId, id});
    return id;
}

// Finds the pad or adds one with no controller yet. The reference holds only until pads_ next
// grows or shrinks.
SdlInput::Pad& SdlInput::PadFor(std::int32_t instance) {
    for (Pad& p : pads_)
        if (p.instance == instance) return p;
    pads_.push_back({instance, nullptr});
    return pads_.back();
}

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Held keys repeat their down event; only the first press counts, but the event is
            // still reported as handled.
            if (e.key.repeat) return true;
            const KeyCode k = KeyFor(e.key.keysym.scancode);
            if (k != KeyCode::None) input_.FeedKey(k, e.type == SDL_KEYDOWN);
            return true;
        }
        // While a finger drives the pointer the mouse leaves it alone: some systems also report
        // the finger as a mouse.
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || pointerFinger_ >= 0) return true;
            // With 1280x720 points drawn as 2560x1440 pixels, a mouse at (100, 100) becomes (200,
            // 1240).
            input_.FeedPointer({PointX(float(e.motion.x)), PointY(float(e.motion.y))});
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || pointerFinger_ >= 0) return true;
            // The position goes in before the button, so that the click lands where it happened.
            input_.FeedPointer({PointX(float(e.button.x)), PointY(float(e.button.y))});
            const int b = MouseButtonFor(e.button.button);
            if (b >= 0) input_.FeedMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_MOUSEWHEEL:
            input_.FeedScroll(e.wheel.preciseY);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window from the top left, so only the
            // pixel size is needed: (0.25, 0.25) in 1280x720 pixels becomes (320, 540).
            const Vec2 p(e.tfinger.x * float(pixelWidth_), float(pixelHeight_) * (1 - e.tfinger.y));
            // Only a finger going down may get a new id; a move or lift from a finger no longer
            // listed is dropped below.
            const int id = FingerIdFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return true;
            const TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::Began
                                     : e.type == SDL_FINGERUP   ? TouchPhase::Ended
                                                                : TouchPhase::Moved;
            input_.FeedTouch(id, phase, p);
            // The first finger keeps the pointer until it lifts. Others already down do not take
            // over then; the next one to go down does.
            if (e.type == SDL_FINGERDOWN && pointerFinger_ < 0) pointerFinger_ = id;
            if (id == pointerFinger_) {
                input_.FeedPointer(p);
                if (e.type != SDL_FINGERMOTION) input_.FeedMouseButton(0, e.type == SDL_FINGERDOWN);
            }
            // Forgotten only after its Ended phase and button release were fed, since both need
            // the id.
            if (e.type == SDL_FINGERUP) {
                if (id == pointerFinger_) pointerFinger_ = -1;
                std::erase_if(fingers_, [&](const Finger& f) { return f.id == id; });
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Opening the controller is what makes SDL report its buttons and sticks.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                // In this event "which" is a device index, while the later pad events carry the
                // instance id, so the id is looked up here.
                Pad& pad = PadFor(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)));
                // SDL counts opens of the same controller, so closing drops just the extra one and
                // the pad keeps its own.
                if (pad.controller) SDL_GameControllerClose(c);
                else pad.controller = c;
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (std::size_t i = 0; i < pads_.size(); ++i)
                if (pads_[i].instance == e.cdevice.which) {
                    if (pads_[i].controller) SDL_GameControllerClose(pads_[i].controller);
                    pads_.erase(pads_.begin() + std::ptrdiff_t(i));
                    // Centres the stick, which would otherwise stay tilted as the unplugged pad
                    // last left it.
                    input_.FeedPadStick({0, 0});
                    break;
                }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            PadButton b;
            if (PadButtonFor(e.cbutton.button, b)) input_.FeedPadButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                Pad& pad = PadFor(e.caxis.which);
                (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? pad.x : pad.y) = e.caxis.value;
                // Each event carries one axis, so the other comes from the stored value. SDL's y
                // grows downwards, hence the minus sign.
                input_.FeedPadStick({StickValue(pad.x), -StickValue(pad.y)});
            }
            return true;
        case SDL_WINDOWEVENT:
            // Releases that happen while another window has the focus may never arrive, so
            // everything is let go now. A finger still down is ignored until it is pressed anew.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input_.ReleaseAll();
                fingers_.clear();
                pointerFinger_ = -1;
            }
            return false;
        default: return false;
    }
}

}  // namespace Platform
