// What a backend fed to Input, one raw event at a time, for whoever wants to see the input as the
// engine received it (the session recorder). Events come in feeding order, between frames.
#pragma once

#include "platform/core/math.h"
#include "platform/core/name.h"
#include "platform/input/key_code.h"

namespace Platform {

enum class TouchPhase;
enum class PadButton;

enum class InputEventKind {
    Key,
    Button,
    Axis,
    Pointer,
    MouseButton,
    Scroll,
    Touch,
    PadButton,
    PadStick,
    ReleaseAll
};

struct InputEvent {
    InputEventKind kind = InputEventKind::ReleaseAll;
    KeyCode key = KeyCode::None;  // Key
    PadButton padButton{};        // PadButton
    Name name{};                  // Button, Axis
    int index = 0;                // MouseButton: 0 left, 1 right, 2 middle; Touch: finger id
    bool down = false;            // Key, Button, MouseButton, PadButton
    float value = 0;              // Axis, Scroll
    Vec2 position{0};             // Pointer, Touch, PadStick
    TouchPhase phase{};           // Touch
};

class InputListener {
public:
    virtual ~InputListener() = default;
    virtual void OnInput(const InputEvent& event) = 0;
};

}  // namespace Platform
