// The timed power-ups that items start, and the forwarding of their effects to the character.
#include "coinchase/controller/pel_game_controller.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"

namespace Pelbrook {

using namespace Platform;

// One routine runs per power-up. A second call while time is left only refills it and ends, so the
// end function is sent once: with a length of 5 and 2 left, the time goes back to 5, not up to 7.
Routine PelGameController::ActivatePowerup(int powerupIndex) {
    if (powerupIndex < 0 || powerupIndex >= int(powerups.size())) {
        Log::Warning("ActivatePowerup: no power-up " + std::to_string(powerupIndex) + " among the " +
                     std::to_string(powerups.size()) + " of " + gameObject().Path());
        co_return;
    }
    // The list is the author's and never resized while a game runs, so the index stays valid;
    // the entry is looked up anew after every wait all the same.
    const std::size_t index = std::size_t(powerupIndex);
    if (powerups[index].duration > 0) {
        powerups[index].duration = powerups[index].durationMax;
        co_return;
    }
    Show(powerups[index].icon, true);
    if (!powerups[index].startFunction.empty())
        gameObject().SendMessage(Name(powerups[index].startFunction), powerups[index].startParamater);
    powerups[index].duration = powerups[index].durationMax;
    // GameOver and GameSuccess set duration to 0, which also ends this loop; the end message and
    // the hiding of the icon below still follow.
    while (index < powerups.size() && powerups[index].duration > 0) {
        co_await WaitForSeconds(Time::deltaTime());
        if (index >= powerups.size()) co_return;
        Types::Powerup& p = powerups[index];
        p.duration -= Time::deltaTime();
        // The icon shows the share left, 2 of 5 seconds being 0.4. The last step can take duration
        // below zero, hence the clamp, and a length of 0 must not divide.
        if (GameObject* icon = p.icon.Get())
            if (Image* image = icon->GetComponent<Image>())
                image->SetFillAmount(p.durationMax > 0 ? Clamp01(p.duration / p.durationMax) : 0);
    }
    if (index >= powerups.size()) co_return;
    const Types::Powerup& p = powerups[index];
    if (!p.endFunction.empty()) gameObject().SendMessage(Name(p.endFunction), p.endParamater);
    Show(powerups[index].icon, false);
}

// The multiplier is kept here, where ChangeScore uses it, and does not go to the character.
void PelGameController::SetScoreMultiplier(int setValue) { scoreMultiplier = float(setValue); }

void PelGameController::SetSpeedMultiplier(float setValue) {
    static const Name op("SetSpeedMultiplier");
    if (GameObject* character = Character()) character->SendMessage(op, setValue, SendMode::DontRequireReceiver);
}

// Revive calls this too, and must switch the character on first, since Character() gives nothing
// for an inactive one.
void PelGameController::GoImmortal() {
    static const Name op("GoImmortal");
    if (GameObject* character = Character()) character->SendMessage(op);
}

void PelGameController::GoKiller() {
    static const Name op("GoKiller");
    if (GameObject* character = Character()) character->SendMessage(op);
}

void PelGameController::GoTiny() {
    static const Name op("GoTiny");
    if (GameObject* character = Character()) character->SendMessage(op);
}

}  // namespace Pelbrook
