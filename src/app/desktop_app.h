// The desktop run: the scene in a real window, played with mouse, touch, keys and game pads,
// stepped with real frame times (clamped after a stall) until the window closes or the game
// quits. With --screenshot the scene runs for --seconds (default 1) of fixed --dt steps, as
// fast as it draws, and the last frame is written to the file. A recording given as --input
// plays back with its own steps and input (the devices then only watch), and a plain script's
// events are fed as in a headless run; --record records the session.
#pragma once

#include "app/input_script.h"
#include "app/runner_options.h"

namespace App {

// Returns the exit status: kExitOk, or kExitBadInput after a one-line error (no display, an
// unknown scene, options that need --headless, a screenshot that cannot be written).
int RunDesktop(const RunnerOptions& options, InputScript script = {});

}  // namespace App
