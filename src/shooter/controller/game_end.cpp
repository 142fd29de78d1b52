// The two ends of a game (game over and victory), the money and records they store, restart,
// the main menu and the revive.
//
// Money: a game credits "Money" with the shown score earned since its previous credit, at each
// pause and at the end, so one game never credits more than its score in all.
// Records: game over compares with the scene's "HighScore" best (loaded at start); victory
// compares with the best stored under its own "Ardentor_HighScore" key, which the stage selector
// reads for stars.
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/saturate.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "shooter/controller/vex_game_controller.h"
#include "shooter/vex_keys.h"

namespace Vexmoor {

using namespace Platform;

namespace {
int RoundedScore(float score) { return SaturateToInt(RoundHalfEven(score)); }

void SetChildText(GameObject& canvas, const char* child, const std::string& text) {
    if (GameObject* label = canvas.Find(child))
        if (Text* t = label->GetComponent<Text>()) t->text = text;
}
}  // namespace

void VexGameController::CreditMoney() {
    const int earned = SaturatingSub(RoundedScore(score), moneyCredited_);
    if (earned <= 0) return;
    // Added, not written: a session that could not read the store adds its earnings to the
    // stored money once it can.
    Settings::AddInt(Keys::kMoney, earned);
    moneyCredited_ += earned;
}

void VexGameController::Restart() { SceneManager::LoadScene(SceneManager::ActiveSceneName()); }

void VexGameController::MainMenu() { SceneManager::LoadScene(mainMenuLevelName); }

Routine VexGameController::GameOver(float delay) {
    return EndGame(delay, gameOverCanvas, SceneManager::ActiveSceneName() + Keys::kHighScoreSuffix, soundGameOver, false);
}

Routine VexGameController::Victory(float delay) {
    return EndGame(delay, victoryCanvas, SceneManager::ActiveSceneName() + Keys::kVictoryHighScoreSuffix, soundVictory, true);
}

Routine VexGameController::EndGame(float delay, ObjectRef canvas, std::string recordKey, AudioClip* sound,
                                   bool victory) {
    // The first end wins: a player dying after the victory, or a last kill after the game over,
    // does not end the game a second time.
    if (isGameOver) co_return;
    isGameOver = true;
    for (Types::Powerup& p : powerups) p.duration = 0;
    co_await WaitForSeconds(delay);

    if (pauseCanvas) gameObject().world().Destroy(*pauseCanvas);
    if (gameCanvas) gameObject().world().Destroy(*gameCanvas);
    CreditMoney();
    if (!canvas) co_return;
    canvas->SetActive(true);
    SetChildText(*canvas, Keys::kTextScore, "SCORE " + std::to_string(RoundedScore(score)));
    float best = victory ? Settings::GetFloat(recordKey, 0) : highScore;
    if (score > best) {
        best = score;
        Settings::RaiseFloat(recordKey, score);
    }
    if (!victory) highScore = best;
    SetChildText(*canvas, Keys::kTextHighScore, "HIGH SCORE " + std::to_string(RoundedScore(best)));
    PlayOnSoundSource(sound);
}

void VexGameController::Revive() {
    Settings::SetInt(kReviveLevelKey, currentLevel);
    Restart();
}

}  // namespace Vexmoor
