// The app's entry: parses the command line and runs the desktop app or the headless runner.
#pragma once

namespace App {

// Returns the process exit status: 0 on success, 2 for bad arguments or files.
int Main(int argc, char** argv);

}  // namespace App
