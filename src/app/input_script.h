// The headless runner's scripted input: one event per line, `TIME VERB ARGS`, TIME in seconds
// since the start of the run, `#` starting a comment. Verbs:
//
//   key NAME down|up            a keyboard key ("Space", "Left", "A", ...)
//   button NAME down|up         a named button held by name ("Fire1", "Submit", ...)
//   axis NAME VALUE             a named axis held at VALUE in -1..1 (0 lets it go)
//   pointer X Y                 the pointer to window pixels, origin bottom left
//   mouse BUTTON down|up        0|left, 1|right, 2|middle
//   touch ID began|moved|ended X Y   a finger; it also moves the pointer
//   click PATH                  press the user-interface button at that object path
//   send TAG MESSAGE [ARG]      a named message to the object with that tag, else that name;
//                               ARG is an int, a float, a word or a "quoted string"
//   load SCENE                  load a scene at the end of that frame
//   quit                        end the run after that frame
//
// Parsing checks the syntax only; which scenes and objects exist is the runner's business.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/input.h"
#include "platform/input/key_code.h"

namespace App {

enum class ScriptVerb { Key, Button, Axis, Pointer, Mouse, Touch, Click, Send, Load, Quit };

struct ScriptEvent {
    double time = 0;
    int line = 0;  // in the script file, for messages
    ScriptVerb verb = ScriptVerb::Quit;
    std::string name;   // button, axis, object path, tag, scene
    std::string message;
    Platform::KeyCode key = Platform::KeyCode::None;
    int index = 0;      // mouse button or finger id
    bool down = false;
    float value = 0;
    Platform::Vec2 position{0};
    Platform::TouchPhase phase = Platform::TouchPhase::Began;
    std::variant<std::monostate, int, float, std::string> arg;  // of `send`
};

struct InputScript {
    std::vector<ScriptEvent> events;  // in time order (stable for equal times)
    std::string error;                // "line N: ..." for the first bad line; empty when sound
    bool hasQuit() const;
};

InputScript ParseInputScript(std::string_view text);

}  // namespace App
