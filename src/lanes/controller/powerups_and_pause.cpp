// Timed power-ups and pause. A power-up's routine ticks its time down each frame of game time
// (so a pause holds it) and ends it, end messages included, once the time is out or set to 0.
#include "lanes/controller/dun_game_controller.h"
#include "lanes/lane_keys.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"

namespace Dunmarra {

using namespace Platform;

namespace {
void SendIfNamed(GameObject& to, const std::string& function, float parameter) {
    if (!function.empty()) to.SendMessage(Name(function), Arg(parameter));
}

void ShowFill(const ObjectRef& icon, float fill) {
    GameObject* o = icon.Get();
    GameObject* child = o ? o->Find(Keys::kFillAmount) : nullptr;
    if (Image* image = child ? child->GetComponent<Image>() : nullptr) image->SetFillAmount(fill);
}
}  // namespace

// Sends no end messages itself: each running routine finds its time gone when it resumes on its
// next frame, and then sends them and hides its icon.
void DunGameController::StopPowerups() {
    for (Types::Powerup& p : powerups) p.duration = 0;
}

Routine DunGameController::ActivatePowerup(int powerupIndex) {
    if (powerupIndex < 0 || powerupIndex >= int(powerups.size())) co_return;
    const std::size_t i = std::size_t(powerupIndex);
    // A power-up that is already running only gets its time refilled. The first routine carries on
    // with the new time, so the start and end messages go out once for the whole stretch.
    if (powerups[i].duration > 0) {
        powerups[i].duration = powerups[i].durationMax;
        co_return;
    }
    ShowObject(powerups[i].icon, true);
    SendIfNamed(gameObject(), powerups[i].startFunctionA, powerups[i].startParamaterA);
    SendIfNamed(gameObject(), powerups[i].startFunctionB, powerups[i].startParamaterB);
    powerups[i].duration = powerups[i].durationMax;
    // With a durationMax of 0 or less the loop is skipped, and the end messages follow the start
    // messages at once.
    while (powerups[i].duration > 0) {
        co_await NextFrame();
        Types::Powerup& p = powerups[i];
        p.duration -= Time::deltaTime();
        // The fill is the share of time left: 2.5 of 10 seconds shows 0.25. The check keeps a
        // durationMax changed to 0 during the run from dividing.
        if (p.durationMax > 0) ShowFill(p.icon, p.duration / p.durationMax);
    }
    SendIfNamed(gameObject(), powerups[i].endFunctionA, powerups[i].endParamaterA);
    SendIfNamed(gameObject(), powerups[i].endFunctionB, powerups[i].endParamaterB);
    ShowObject(powerups[i].icon, false);
}

void DunGameController::Pause() {
    isPaused = true;
    Time::SetTimeScale(0);
    ShowObject(pauseCanvas, true);
    ShowObject(gameCanvas, false);
}

// Time resumes at gameSpeed rather than at 1, so a speed set through SetGameSpeed survives a
// pause.
void DunGameController::Unpause() {
    isPaused = false;
    Time::SetTimeScale(gameSpeed);
    ShowObject(pauseCanvas, false);
    ShowObject(gameCanvas, true);
}

void DunGameController::Restart() {
    // Puts the time scale back from 0 before the scene loads again.
    if (isPaused) Unpause();
    SceneManager::LoadScene(SceneManager::ActiveSceneName());
}

void DunGameController::MainMenu() { SceneManager::LoadScene(mainMenuLevelName); }

}  // namespace Dunmarra
