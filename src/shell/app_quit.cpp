/*
 * Passes a button press on to the running engine's Quit.
 */
#include "shell/app_quit.h"

#include "platform/core/engine.h"

namespace Shell {

void AppQuit::QuitGame() { Platform::Engine::Current().Quit(); }

}  // namespace Shell
