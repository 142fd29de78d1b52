// The two ends of a game, the coins and best score they store, and the revive.
//
// Coins: each end adds to the stored coins the part of this game's score that no earlier end of
// the same game credited, so a revived game that ends again pays only what it added since.
// Best score: kept under the scene's name followed by "Dunmarra_HighScore", raised when beaten.
// Both are joined to what the store holds (see lanes/lane_stored.h), so a store read late or a
// second session loses neither. The revive is in revive.cpp.
#include <algorithm>
#include <limits>

#include "lanes/controller/dun_game_controller.h"
#include "lanes/lane_keys.h"
#include "lanes/lane_stored.h"
#include "platform/core/engine.h"
#include "platform/localization/localization.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"

namespace Dunmarra {

using namespace Platform;

namespace {
void SetChildText(GameObject& screen, const char* child, const std::string& text) {
    if (GameObject* label = screen.Find(child))
        if (Text* t = label->GetComponent<Text>()) t->text = text;
}
}  // namespace

void DunGameController::CreditCoins() {
    const long long earned = (long long)score - coinsCredited_;
    if (earned <= 0) return;
    Stored::Coins(coinsSettingKey).Add(int(std::min<long long>(earned, std::numeric_limits<int>::max())));
    coinsCredited_ = score;
}

void DunGameController::FillEndScreen(GameObject& screen, bool localized) {
    const std::string scoreCaption = localized ? Localization::GetText("SCORE") + " " : "SCORE ";
    const std::string bestCaption = localized ? Localization::GetText("HIGH SCORE") + " " : "HIGH SCORE ";
    SetChildText(screen, Keys::kTextScore, scoreCaption + std::to_string(score));
    const Platform::Record<int> best = Stored::HighScore(SceneManager::ActiveSceneName());
    if (score > highScore) best.KeepBest(score);
    highScore = std::max({highScore, score, best.Best()});
    SetChildText(screen, Keys::kTextHighScore, bestCaption + std::to_string(highScore));
}

Routine DunGameController::GameOver(float delay) {
    if (victorious_) co_return;
    StopPowerups();
    co_await WaitForSeconds(delay);
    if (victorious_) co_return;
    isGameOver = true;
    ShowObject(pauseCanvas, false);
    ShowObject(gameCanvas, false);
    CreditCoins();
    if (GameObject* screen = gameOverCanvas.Get()) {
        screen->SetActive(true);
        FillEndScreen(*screen, true);
    }
    PlayOnSoundSource(soundGameOver);
}

Routine DunGameController::Victory(float delay) {
    if (victorious_) co_return;
    victorious_ = true;
    StopPowerups();
    if (GameObject* character = CurrentPlayerObject()) {
        character->SetActive(true);
        if (GameObject* marker = respawnObject.Get(); marker && marker->activeSelf()) {
            character->SetPosition(marker->position());
            character->SetRotation(marker->rotation());
            marker->SetActive(false);
        }
        character->SendMessage(Name("Victory"));
    }
    co_await WaitForSeconds(delay);
    isGameOver = true;
    if (GameObject* screen = pauseCanvas.Get()) gameObject().world().Destroy(*screen);
    if (GameObject* screen = gameCanvas.Get()) gameObject().world().Destroy(*screen);
    CreditCoins();
    if (GameObject* screen = victoryCanvas.Get()) {
        screen->SetActive(true);
        FillEndScreen(*screen, false);
    }
    PlayOnSoundSource(soundVictory);
}

}  // namespace Dunmarra
