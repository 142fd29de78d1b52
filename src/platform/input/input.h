// Input as game code reads it: named buttons ("Fire1", "Submit", "Cancel"), named axes
// ("Horizontal", "Vertical", "Mouse X", "Mouse Y"), keys, the mouse and touches. A backend (the
// SDL window, or the headless runner's script) feeds raw events between frames; at the start of
// each frame BeginFrame() latches them, so "down" and "up" hold for exactly one frame.
//
// Default bindings: arrows and W/A/S/D feed "Horizontal"/"Vertical"; Return, keypad Enter and
// Space press "Submit"; Escape "Cancel"; the left mouse button, Left Control and a touch "Fire1";
// a game pad's A presses "Submit" and "Fire1", B "Cancel", its left stick and d-pad the axes.
// Screen positions are in window pixels with the origin at the bottom left.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/name.h"
#include "platform/input/input_listener.h"
#include "platform/input/key_code.h"

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

enum class PadButton { A, B, X, Y, Start, Back, DpadLeft, DpadRight, DpadUp, DpadDown, Count };

class Input {
public:
    Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    // The running engine's input (its InputSystem's).
    static Input& Current();

    // --- Queries (static, as game code calls them) ---
    static bool GetButton(Name button);
    static bool GetButtonDown(Name button);
    static bool GetButtonUp(Name button);
    // Smoothed towards the raw value (sensitivity 3/s, snapping back through 0); "Mouse X"/"Mouse Y"
    // give the pointer's motion this frame in pixels divided by 10.
    static float GetAxis(Name axis);
    static float GetAxisRaw(Name axis);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    static Vec2 mousePosition();
    static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static float mouseScrollDelta();
    static int touchCount();
    static Touch GetTouch(int index);
    static bool mousePresent();

    // --- Feeding (backends) ---
    void FeedKey(KeyCode key, bool down);
    // A button held by name, independent of keys (the script's `button NAME down|up`).
    void FeedButton(Name button, bool down);
    // An axis held at a value by name (the script's `axis NAME VALUE`); 0 releases it.
    void FeedAxis(Name axis, float value);
    void FeedPointer(Vec2 position);
    void FeedMouseButton(int button, bool down);
    void FeedScroll(float delta);
    void FeedTouch(int fingerId, TouchPhase phase, Vec2 position);
    void FeedPadButton(PadButton button, bool down);
    void FeedPadStick(Vec2 value);  // left stick, each axis in -1..1
    // While game input is blocked (a screen over the game has it, such as an ad), every query
    // above reads at rest (nothing held, pressed or moved, no touches), except inside an
    // InterfaceRead scope: the interface and the screen on top still read the real input. The
    // pointer's position stays readable.
    void SetGameInputBlocked(bool blocked) { gameInputBlocked_ = blocked; }
    bool gameInputBlocked() const { return gameInputBlocked_; }
    class InterfaceRead {
    public:
        InterfaceRead();
        ~InterfaceRead();
        InterfaceRead(const InterfaceRead&) = delete;
        InterfaceRead& operator=(const InterfaceRead&) = delete;
    };

    // Releases everything held (focus lost, scene change in tests).
    void ReleaseAll();
    // Sees every event fed from now on (one at a time, as fed; ReleaseAll as one event); null
    // stops it. The listener outlives its registration.
    void SetListener(InputListener* listener) { listener_ = listener; }

    // Latches this frame's state; called first thing in each frame with the frame's unscaled step.
    void BeginFrame(float unscaledDt);

private:
    struct Edges {
        bool held = false, down = false, up = false;
    };
    struct Named {
        Name name;
        bool held = false, down = false, up = false;
        float raw = 0, smooth = 0;
    };
    struct Finger {
        Touch touch;
        bool began = false, moved = false, ended = false;
    };
    static bool AtRest();
    void Notify(const InputEvent& event) {
        if (listener_ && !releasing_) listener_->OnInput(event);
    }
    static void Latch(Edges& latched, bool rawHeld, bool& pressEdge, bool& releaseEdge);
    Named* FindNamed(std::vector<Named>& list, Name n);
    const Named* FindNamed(const std::vector<Named>& list, Name n) const;
    Named& EnsureNamed(std::vector<Named>& list, Name n);
    void LatchButton(Named& b, bool held, bool edgeDown, bool edgeUp);

    // Live state fed by the backend, and press/release edges seen since the last frame.
    std::array<bool, int(KeyCode::Count)> rawKeys_{}, keyPressEdge_{}, keyReleaseEdge_{};
    std::array<bool, 3> rawMouse_{}, mousePressEdge_{}, mouseReleaseEdge_{};
    std::array<bool, int(PadButton::Count)> rawPad_{}, padPressEdge_{}, padReleaseEdge_{};
    bool switchesChanged_ = false;   // a key, mouse or pad button went down or up since the last frame
    bool switchEdgesShown_ = false;  // the last frame showed a press or release of one
    Vec2 padStick_{0};
    Vec2 rawPointer_{0};
    float rawScroll_ = 0;
    struct HeldButton {
        Name name;
        bool held = false, pressEdge = false, releaseEdge = false;
    };
    std::vector<HeldButton> scriptButtons_;  // held by name
    std::vector<std::pair<Name, float>> scriptAxes_;
    std::vector<Finger> fingers_;

    // This frame's latched state.
    std::array<Edges, int(KeyCode::Count)> keys_{};
    std::array<Edges, 3> mouse_{};
    std::array<Edges, int(PadButton::Count)> pad_{};
    std::vector<Named> buttons_, axes_;
    std::vector<Touch> touches_;
    Vec2 pointer_{0}, pointerDelta_{0};
    float scroll_ = 0;
    bool mouseSeen_ = false;
    bool firstFrame_ = true;
    bool gameInputBlocked_ = false;
    InputListener* listener_ = nullptr;
    bool releasing_ = false;  // ReleaseAll's own feeds are not reported one by one
};

}  // namespace Platform
