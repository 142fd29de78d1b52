/*
 * Start launches a routine that waits three seconds and then takes the same path as the button,
 * through EnterGame.
 */
#include "shell/app_enter.h"

#include "platform/core/engine.h"

namespace Shell {

using namespace Platform;

void AppEnter::Start() { StartRoutine(EnterAfterWait(), Name("EnterAfterWait")); }

Routine AppEnter::EnterAfterWait() {
    co_await WaitForSeconds(3);
    EnterGame();
}

void AppEnter::EnterGame() { SceneManager::LoadScene(levelName); }

}  // namespace Shell
