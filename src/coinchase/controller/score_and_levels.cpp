// The score and the levels. The level test reads the true score; the score text and the progress
// bar show the rolling one. One UpdateScore passes at most one threshold, so a jump past several
// levels takes them on successive frames while the shown score climbs.
#include <cmath>
#include <string>

#include "coinchase/coinchase_keys.h"
#include "coinchase/controller/pel_game_controller.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Pelbrook {

using namespace Platform;

namespace {

// A whole number in decimal; values too large for an exact integer keep the float form.
std::string WholeNumber(float value) {
    if (std::isfinite(value) && std::fabs(value) < 1e15f) return std::to_string((long long)value);
    return FormatFloat(value);
}

void SetChildText(GameObject& parent, const char* child, const std::string& text) {
    if (GameObject* label = parent.Find(child))
        if (Text* t = label->GetComponent<Text>()) t->text = text;
}

}  // namespace

void PelGameController::ChangeScore(int changeValue) {
    score += scoreMultiplier * float(changeValue);
    UpdateScore();
}

void PelGameController::UpdateScore() {
    if (isGameOver) return;
    if (Text* text = scoreText.Get()) text->text = WholeNumber(std::ceil(scoreCount));
    const int count = int(levels.size());
    if (currentLevel >= 0 && currentLevel < count && score >= float(levels[std::size_t(currentLevel)].scoreToNextLevel))
        LevelUp();
    GameObject* progress = progressCanvas.Get();
    Image* fill = progress ? progress->GetComponent<Image>() : nullptr;
    if (!fill || currentLevel < 0 || currentLevel >= count) return;
    const int threshold = levels[std::size_t(currentLevel)].scoreToNextLevel;
    const int previous = currentLevel == 0 ? 0 : levels[std::size_t(currentLevel - 1)].scoreToNextLevel;
    // Equal thresholds leave nothing to fill; the bar then stays as it was.
    const long long span = (long long)threshold - previous;
    if (span != 0) fill->SetFillAmount(Clamp01((scoreCount - float(previous)) / float(span)));
}

void PelGameController::LevelUp() {
    const int count = int(levels.size());
    if (isGameOver) return;  // a lost game is not turned into a won one, nor a won one won again
    if (currentLevel < 0 || currentLevel >= count) {
        Log::Warning("LevelUp: currentLevel " + std::to_string(currentLevel) + " lies outside the " +
                     std::to_string(count) + " levels of " + gameObject().Path());
        return;
    }
    ++currentLevel;
    if (currentLevel < count) {
        enemyDelayCount = enemyDelay;
        UpdateLevel();
        LevelUpEffect();
        return;
    }
    isGameOver = true;
    won_ = true;
    StartRoutine(GameSuccess(0), Name("GameSuccess"));
}

void PelGameController::UpdateLevel() {
    if (GameObject* progress = progressCanvas.Get()) SetChildText(*progress, Keys::kLabelChild, std::to_string(currentLevel + 1));
    if (currentLevel >= 0 && currentLevel < int(levels.size())) enemyLimit = levels[std::size_t(currentLevel)].enemyLimit;
}

void PelGameController::LevelUpEffect() {
    if (GameObject* banner = levelUpCanvas.Get()) {
        SetChildText(*banner, Keys::kLabelChild, Localization::GetText(levelNamePrefix) + std::to_string(currentLevel + 1));
        if (Animation* animation = banner->GetComponent<Animation>()) animation->Play();
    }
    PlayOnSoundSource(soundLevelUp);
}

void PelGameController::PlayOnSoundSource(AudioClip* clip) {
    GameObject* source = soundSource.Get();
    if (!source || !clip) return;
    if (AudioSource* audio = source->GetComponent<AudioSource>()) {
        audio->pitch = 1;
        audio->PlayOneShot(clip);
    }
}

}  // namespace Pelbrook
