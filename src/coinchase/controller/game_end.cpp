// The two ends of a game (game over and success), the best score they store, revive, pause,
// restart and the main menu.
//
// A revive resumes a lost game in place. Besides putting the character back, it undoes what the
// death cut short: a speed power-up's end message found the character deactivated and was
// dropped, and a running shrink back to full size was stopped half-way; so the revived
// character gets the normal speed and the size its tiny state calls for.
#include <cmath>

#include "coinchase/coinchase_keys.h"
#include "coinchase/coinchase_stored.h"
#include "coinchase/controller/pel_game_controller.h"
#include "coinchase/pel_player.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/localization/localization.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"

namespace Pelbrook {

using namespace Platform;

namespace {

void SetChildText(GameObject& parent, const char* path, const std::string& text) {
    if (GameObject* label = parent.Find(path))
        if (Text* t = label->GetComponent<Text>()) t->text = text;
}

// A wait that is no time at all (negative, or not a number) resumes in the next frame.
float SaneDelay(float delay) { return std::isfinite(delay) && delay > 0 ? delay : 0.0f; }

}  // namespace

Routine PelGameController::GameOver(float delay) {
    // The first end wins: a second death message, or one after the success, ends nothing again.
    if (isGameOver) co_return;
    isGameOver = true;
    for (Types::Powerup& p : powerups) p.duration = 0;
    co_await WaitForSeconds(SaneDelay(delay));
    if (!isGameOver) co_return;  // revived while the screen was still to come
    Show(pauseCanvas, false);
    Show(gameCanvas, false);
    Show(gameSuccessCanvas, false);
    if (GameObject* canvas = gameOverCanvas.Get()) {
        canvas->SetActive(true);
        ShowEndScreen(*canvas, soundGameOver);
    }
}

Routine PelGameController::GameSuccess(float delay) {
    if (isGameOver && !won_) co_return;  // a lost game stays lost
    isGameOver = true;
    won_ = true;
    if (GameObject* character = playerObject.Get(); character && !character->isTemplate()) character->SetActive(false);
    for (Types::Powerup& p : powerups) p.duration = 0;
    co_await WaitForSeconds(SaneDelay(delay));
    Show(pauseCanvas, false);
    Show(gameCanvas, false);
    Show(gameOverCanvas, false);
    if (GameObject* canvas = gameSuccessCanvas.Get()) {
        canvas->SetActive(true);
        ShowEndScreen(*canvas, soundGameSuccess);
    }
}

void PelGameController::ShowEndScreen(GameObject& canvas, AudioClip* sound) {
    // A blank between the phrase and the number, in every language.
    SetChildText(canvas, Keys::kScoreTextPath, Localization::GetText(Keys::kScorePhrase) + " " + FormatFloat(score));
    // Kept in the store as the larger of its record and this score, so a store read late or a
    // second session loses neither; the screen shows the larger too.
    const Platform::Record<float> best = Stored::HighScore(SceneManager::ActiveSceneName());
    if (score > highScore) {
        highScore = score;
        best.KeepBest(score);
    }
    if (const float stored = best.Best(); stored > highScore && std::isfinite(stored)) highScore = stored;
    SetChildText(canvas, Keys::kHighScoreTextPath,
                 Localization::GetText(Keys::kHighScorePhrase) + " " + FormatFloat(highScore));
    PlayOnSoundSource(sound);
}

void PelGameController::Revive() {
    if (won_) return;  // nothing to revive after the last level
    GameObject* character = playerObject.Get();
    if (!character || character->isTemplate()) {
        Log::Warning("Revive: " + gameObject().Path() + " has no character to revive");
        return;
    }
    isGameOver = false;
    Show(pauseCanvas, false);
    Show(gameCanvas, true);
    Show(gameSuccessCanvas, false);
    Show(gameOverCanvas, false);
    character->SetActive(true);
    if (GameObject* start = startPosition.Get()) {
        character->SetPosition(start->position());
        character->SetRotation(start->rotation());
        targetPosition = start->position();
    } else {
        targetPosition = character->position();
    }
    static const Name setTarget("SetTargetPosition");
    character->SendMessage(setTarget, targetPosition);
    PelPlayer* player = character->GetComponent<PelPlayer>();
    if (player) player->isDead = false;
    static const Name setSpeed("SetSpeedMultiplier");
    character->SendMessage(setSpeed, 1.0f, SendMode::DontRequireReceiver);
    if (player) character->SetLocalScale(Vec3(player->isTiny ? 0.5f : 1.0f));
    GoImmortal();
}

void PelGameController::Pause(bool showMenu) {
    isPaused = true;
    Time::SetTimeScale(0);
    if (showMenu) {
        Show(pauseCanvas, true);
        Show(gameCanvas, false);
    }
}

void PelGameController::Unpause() {
    isPaused = false;
    Time::SetTimeScale(1);
    Show(pauseCanvas, false);
    Show(gameCanvas, true);
}

void PelGameController::Restart() { SceneManager::LoadScene(SceneManager::ActiveSceneName()); }

void PelGameController::MainMenu() { SceneManager::LoadScene(mainMenuLevelName); }

}  // namespace Pelbrook
