// The headless run: no window, no audio device, a fixed frame step. It checks everything named
// on the command line before the first frame (scene, queries, input script), builds the engine
// with its standard services, loads the scene, steps frames while feeding scripted or bot input,
// then prints what was asked for: settings, queries, the report line. Stored settings live in
// --data-dir when it is given; without it they are kept in memory, so a run is reproducible and
// never touches the player's own saved data. With --record the session is recorded as it runs.
#pragma once

#include "app/input_script.h"
#include "app/runner_options.h"

namespace App {

// Runs with the --input file's `script` (empty without one; a recording also sets the frames'
// steps and the settings to start from). Returns the exit status: kExitOk, or kExitBadInput
// after a one-line error.
int RunHeadless(const RunnerOptions& options, InputScript script = {});

}  // namespace App
