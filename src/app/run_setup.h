// What the headless and the desktop run both do before the engine starts: the data folder made,
// the debug log routed as asked, and the engine's options taken from the command line.
#pragma once

#include <string>

#include "app/runner_options.h"
#include "platform/core/engine.h"

namespace App {

// Makes the data folder (--data-dir) if it is missing and sends the log to standard output
// (--print-log); returns an error text naming the folder, or empty.
std::string PrepareRun(const RunnerOptions& options);
// Seed, scene parameters, data folder and physics step from the command line.
Platform::EngineOptions EngineOptionsFor(const RunnerOptions& options);
// Installs the services (the window's or the headless ones; the ads doing what --ads says) and the app's persistent objects, made before whichever scene opens first.
void StartServices(Platform::Engine& engine, const RunnerOptions& options, bool headless);
// After the first scene's build: a --param its builder refused or never asked about, as an
// error text naming the scene, or empty.
std::string SceneParamsError(const Platform::Engine& engine);

}  // namespace App
