// Pause and the timed power-ups that items start.
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "shooter/controller/vex_game_controller.h"
#include "shooter/vex_player.h"

namespace Vexmoor {

using namespace Platform;

void VexGameController::Pause(bool showMenu) {
    isPaused = true;
    Time::SetTimeScale(0);
    // Restart and MainMenu only load a scene, so money earned up to a pause has to be stored here
    // to survive leaving from it.
    CreditMoney();
    if (showMenu) {
        ShowObject(pauseCanvas, true);
        ShowObject(gameCanvas, false);
    }
}

void VexGameController::Unpause() {
    isPaused = false;
    Time::SetTimeScale(1);
    ShowObject(pauseCanvas, false);
    ShowObject(gameCanvas, true);
}

Routine VexGameController::ActivatePowerup(int powerupIndex) {
    if (powerupIndex < 0 || powerupIndex >= int(powerups.size())) {
        Log::Warning("ActivatePowerup: no power-up " + std::to_string(powerupIndex) + " on " + gameObject().Path());
        co_return;
    }
    // Powerups may not be added or removed while a game runs, so the index stays valid.
    Types::Powerup* p = &powerups[std::size_t(powerupIndex)];
    // Already running: the time is refilled for the routine that is counting it down, and the
    // start message is not sent twice.
    if (p->duration > 0) {
        p->duration = p->durationMax;
        co_return;
    }
    ShowObject(p->icon, true);
    if (!p->startFunction.empty()) gameObject().SendMessage(Name(p->startFunction), p->startParamater);
    p->duration = p->durationMax;
    // Each pass waits about a frame and then takes that frame's time off. EndGame sets duration to
    // 0, which ends the loop after its next pass, so the end message still goes out.
    while (p->duration > 0) {
        co_await WaitForSeconds(Time::deltaTime());
        // Looked up again after the wait instead of keeping the pointer across it.
        p = &powerups[std::size_t(powerupIndex)];
        p->duration -= Time::deltaTime();
        if (p->icon)
            if (Image* image = p->icon->GetComponent<Image>())
                image->SetFillAmount(p->durationMax > 0 ? p->duration / p->durationMax : 0);
    }
    if (!p->endFunction.empty()) gameObject().SendMessage(Name(p->endFunction), p->endParamater);
    ShowObject(p->icon, false);
}

void VexGameController::SetScoreMultiplier(int setValue) { scoreMultiplier = float(setValue); }

void VexGameController::SetSpeedMultiplier(float setValue) {
    static const Name op("SetSpeedMultiplier");
    // The value goes on as a message, and a player that has no such method is accepted.
    if (playerObject) playerObject->gameObject().SendMessage(op, setValue, SendMode::DontRequireReceiver);
}

}  // namespace Vexmoor
