// What the headless and the desktop run both do before the engine starts: the data folder made,
// the debug log routed as asked, and the engine's options taken from the command line.
#pragma once

#include <memory>
#include <string>

#include "app/input_script.h"
#include "app/runner_options.h"
#include "app/session_recorder.h"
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
// Before the services start (the persistent objects read stored settings as they are made): a
// recording's start settings into the engine's store; an error text when the data folder already
// holds other settings. (The recording's window size comes in as --window.)
std::string StartFromRecording(const RunnerOptions& options, const InputScript& script, Platform::Engine& engine);
// Before the first scene, with the screen at its size: with --record, the recorder writing the
// run settings and `startSettings` (the store's snapshot taken before the services started) and
// listening to `input`; null otherwise or with `error`.
std::unique_ptr<SessionRecorder> StartRecording(const RunnerOptions& options, Platform::Engine& engine,
                                                Platform::Input& input, const std::string& startSettings,
                                                std::string& error);

}  // namespace App
