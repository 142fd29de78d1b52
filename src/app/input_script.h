// The runner's scripted input, and the format of a recorded session. One event per line; `#`
// starts a comment. A line is stamped with a time or a frame:
//
//   TIME VERB ARGS      fed before the first frame whose time (seconds since the start) reaches
//   TIME
//   @FRAME VERB ARGS    fed before frame FRAME (the first frame is 1), as a recording stamps them
//
// Verbs:
//
//   key NAME down|up            a keyboard key ("Space", "Left", "A", ...)
//   button NAME down|up         a named button held by name ("Fire1", "Submit", ...)
//   axis NAME VALUE             a named axis held at VALUE in -1..1 (0 lets it go)
//   pointer X Y                 the pointer to window pixels, origin bottom left
//   mouse BUTTON down|up        0|left, 1|right, 2|middle
//   scroll DELTA                the mouse wheel
//   touch ID began|moved|ended X Y   a finger; it also moves the pointer
//   finger ID PHASE X Y         a finger alone, PHASE began, moved, stationary, ended or canceled
//                               (a recording has the pointer's own lines)
//   pad BUTTON down|up          a game pad button: A, B, X, Y, Start, Back, DpadLeft, DpadRight,
//                               DpadUp, DpadDown
//   stick X Y                   the game pad's left stick, each in -1..1
//   release                     everything held lets go (the window lost the focus)
//   screen WIDTH HEIGHT         the window's size in pixels (layouts and pointer positions follow
//   it) click PATH                  press the user-interface button at that object path send TAG
//   MESSAGE [ARG]      a named message to the object with that tag, else that name;
//                               ARG is an int, a float, a word or a "quoted string"
//   load SCENE                  load a scene at the end of that frame
//   quit                        end the run after that frame
//   dt SECONDS COUNT            (@FRAME only) frames FRAME .. FRAME+COUNT-1 are SECONDS long; the
//                               runs follow each other from frame 1
//
// A recording starts with a `record` line and carries two more lines without a stamp:
//
//   record scene=NAME seed=N device=KIND screen=WxH physics-dt=S [param=NAME=VALUE ...]
//   settings JSON               the stored settings the session started from (rest of the line)
//   end FRAMES                  the session's last line: it ran FRAMES frames
//
// A recording without its `end` (the program was killed, the file cut) is still read: a last
// line without its line end is dropped, and the script says it is cut short.
//
// Parsing checks the syntax only; which scenes and objects exist is the runner's business.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/recording_header.h"
#include "platform/core/math.h"
#include "platform/input/input.h"
#include "platform/input/key_code.h"
#include "platform/storage/settings_store.h"

namespace App {

enum class ScriptVerb {
    Key,
    Button,
    Axis,
    Pointer,
    Mouse,
    Scroll,
    Touch,
    Finger,
    Pad,
    Stick,
    Release,
    Screen,
    Click,
    Send,
    Load,
    Quit,
    Step  // `dt`: fills the script's step runs, never an event
};

struct ScriptEvent {
    double time = 0;
    std::int64_t frame = 0;  // the frame it is fed before; 0 for an event stamped with a time
    int line = 0;            // in the script file, for messages
    ScriptVerb verb = ScriptVerb::Quit;
    std::string name;  // button, axis, object path, tag, scene
    std::string message;
    Platform::KeyCode key = Platform::KeyCode::None;
    Platform::PadButton padButton = Platform::PadButton::A;
    int index = 0;  // mouse button or finger id
    bool down = false;
    float value = 0;             // axis value, scroll delta
    Platform::Vec2 position{0};  // pointer, finger, stick; the screen's width and height
    Platform::TouchPhase phase = Platform::TouchPhase::Began;
    std::variant<std::monostate, int, float, std::string> arg;  // of `send`
};

// Frames `first` .. `first + count - 1` are `seconds` long.
struct StepRun {
    std::int64_t first = 1;
    std::int64_t count = 0;
    float seconds = 0;
};

struct InputScript {
    std::vector<ScriptEvent> events;  // stamped with a time, in time order (stable for equal times)
    std::vector<ScriptEvent> framed;  // stamped with a frame, in frame order (stable)
    std::vector<StepRun> steps;       // in frame order, contiguous from frame 1
    std::optional<RecordingHeader> recording;
    std::optional<std::vector<Platform::SettingEntry>> settings;  // a recording's start settings
    bool cutShort = false;                                        // a recording without its end
    std::string error;  // "line N: ..." for the first bad line; empty when sound

    bool hasQuit() const;
    // Frames the step runs cover.
    std::int64_t steppedFrames() const { return steps.empty() ? 0 : steps.back().first + steps.back().count - 1; }
};

// Bounds of an input script: a larger file or a longer line (other than a recording's settings
// line) is refused, not read without end.
constexpr std::size_t kMaxScriptBytes = std::size_t(16) << 20;
constexpr std::size_t kMaxScriptLineBytes = 4096;

InputScript ParseInputScript(std::string_view text);

// The name of a game pad button as scripts write it ("A", "DpadLeft").
std::string_view PadButtonName(Platform::PadButton button);

}  // namespace App
