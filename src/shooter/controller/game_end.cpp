// The two ends of a game (game over and victory), the money and records they store, restart,
// the main menu and the revive.
//
// Money: a game credits "Money" with the shown score earned since its previous credit, at each
// pause and at the end, so one game never credits more than its score in all.
// Records: game over compares with the scene's "HighScore" best (loaded at start); victory
// compares with the best stored under its own "Ardentor_HighScore" key, which the stage selector
// reads for stars. The screen shows the stage's one best, the larger of the two.
// Revive: the reloaded stage goes on at the round it was lost in with the score it had (and so
// what that score counts toward the stars) and the part of it already credited as money.
#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/saturate.h"
#include "platform/localization/localization.h"
#include "platform/storage/settings.h"
#include "shooter/vex_stored.h"
#include "platform/ui/text.h"
#include "shooter/controller/vex_game_controller.h"
#include "shooter/stage_best.h"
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
    Stored::Money().Add(earned);
    moneyCredited_ += earned;
}

void VexGameController::Restart() { SceneManager::LoadScene(SceneManager::ActiveSceneName()); }

void VexGameController::MainMenu() { SceneManager::LoadScene(mainMenuLevelName); }

Routine VexGameController::GameOver(float delay) {
    return EndGame(delay, gameOverCanvas, Stored::HighScore(SceneManager::ActiveSceneName()), soundGameOver, false);
}

Routine VexGameController::Victory(float delay) {
    return EndGame(delay, victoryCanvas, Stored::VictoryHighScore(SceneManager::ActiveSceneName()), soundVictory, true);
}

Routine VexGameController::EndGame(float delay, ObjectRef canvas, Platform::Record<float> record, AudioClip* sound,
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
    SetChildText(*canvas, Keys::kTextScore, Localization::GetText("SCORE") + " " + std::to_string(RoundedScore(score)));
    float kept = victory ? record.Best() : highScore;
    if (score > kept) record.KeepBest(score);
    // The stored record may be better still: another session's, or one a store read late holds.
    kept = std::max({kept, score, record.Best()});
    if (!victory) highScore = kept;
    const float best = std::max(kept, StageBest(SceneManager::ActiveSceneName()));
    SetChildText(*canvas, Keys::kTextHighScore, Localization::GetText("HIGH SCORE") + " " + std::to_string(RoundedScore(best)));
    PlayOnSoundSource(sound);
}

void VexGameController::TakeRevivedScore() {
    if (const Platform::Choice<float> carried = Stored::ReviveScore(); carried.IsMade()) {
        // A stored value that is no score counts as none.
        const float value = carried.Get(0);
        scoreCount = score = std::isfinite(value) && value > 0 ? value : 0;
        carried.Clear();
    }
    if (const Platform::Choice<int> credited = Stored::ReviveCredited(); credited.IsMade()) {
        moneyCredited_ = std::max(credited.Get(0), 0);
        credited.Clear();
    }
}

void VexGameController::Revive() {
    {
        // What the reloaded stage goes on from, stored together.
        Settings::Transaction revive;
        Stored::ReviveLevel().Choose(currentLevel);
        Stored::ReviveScore().Choose(scoreCount);
        Stored::ReviveCredited().Choose(moneyCredited_);
        revive.Commit();
    }
    Restart();
}

}  // namespace Vexmoor
