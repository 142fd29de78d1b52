// Lives and the respawn. A lost life with lives left shows the respawn marker where the character
// died; the player steers the marker while the character is away, and the character comes back
// where the marker stands once the respawn time is over.
#include <algorithm>
#include <limits>

#include "lanes/controller/dun_game_controller.h"
#include "lanes/dun_player.h"
#include "platform/ui/text.h"

namespace Dunmarra {

using namespace Platform;

void DunGameController::SetPlayer(int playerNumber) {
    ShowObject(respawnObject, false);
    for (std::size_t i = 0; i < playerObjects.size(); ++i) {
        GameObject* character = playerObjects[i].Get();
        if (!character) continue;
        const bool chosen = int(i) == playerNumber;
        character->SetActive(chosen);
        if (!chosen) continue;
        if (const DunPlayer* player = character->GetComponent<DunPlayer>()) lives = player->health;
        ShowLives();
    }
}

void DunGameController::ShowLives() {
    if (Text* t = livesText.Get()) t->text = std::to_string(lives);
}

Routine DunGameController::ChangeLives(int changeValue) {
    // Nothing takes a life once the game is won: the victory screen stays.
    if (victorious_ && changeValue < 0) co_return;
    const long long sum = (long long)lives + changeValue;
    lives = int(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    ShowLives();
    if (lives <= 0) {
        StartRoutine(GameOver(0.5f), Name("GameOver"));
        co_return;
    }
    GameObject* character = CurrentPlayerObject();
    if (!character || changeValue >= 0) co_return;
    const ObjectRef characterRef = character->ref();
    if (stopPowerupsOnDeath) StopPowerups();
    if (GameObject* marker = respawnObject.Get()) {
        marker->SetActive(true);
        marker->SetPosition(character->position());
        marker->SetRotation(character->rotation());
        marker->SendMessage(Name("Spawn"));
    }
    co_await WaitForSeconds(respawnTime);
    character = characterRef.Get();
    if (!character || character->activeSelf()) co_return;
    character->SetActive(true);
    character->SendMessage(Name("Spawn"));
    if (GameObject* marker = respawnObject.Get()) {
        targetPosition = marker->position();
        character->SetPosition(targetPosition);
        character->SetRotation(marker->rotation());
        marker->SetActive(false);
    }
}

}  // namespace Dunmarra
