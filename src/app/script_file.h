// The --input file: read, parsed and checked before the first frame, and what a recording in it
// brings to the run (its settings under those the command line gives).
#pragma once

#include <string>

#include "app/input_script.h"
#include "app/runner_options.h"

namespace App {

// Reads and parses `file` and checks the scenes it loads; returns an error text naming the file
// and the line, or empty.
std::string LoadScript(const std::string& file, InputScript& script);
// The run settings of a recording's record line, as options the command line then overrides.
RunnerOptions OptionsFromRecording(const RecordingHeader& header);
// One warning when `script` is a recording cut short: it plays up to where it stops.
void WarnIfCutShort(const std::string& file, const InputScript& script);

}  // namespace App
