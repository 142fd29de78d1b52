// Kill counting and the advance from round to round, with the round display and announcement.
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/localization/localization.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shooter/controller/vex_game_controller.h"
#include "shooter/round_name.h"
#include "shooter/vex_enemy.h"
#include "shooter/vex_keys.h"

namespace Vexmoor {

using namespace Platform;

void VexGameController::ChangeKillCount(int changeValue) {
    killCount += changeValue;
    UpdateKillCount();
}

void VexGameController::UpdateKillCount() {
    if (rounds.empty()) return;
    const Types::Round& round = rounds[std::size_t(currentLevel)];
    if (killCount >= round.enemyCount && !round.enemyBoss) AdvanceRound();
    if (!progressCanvas) return;
    if (GameObject* full = progressCanvas->Find(Keys::kFill))
        if (Image* image = full->GetComponent<Image>()) {
            const int needed = rounds[std::size_t(currentLevel)].enemyCount;
            image->SetFillAmount(needed > 0 ? float(killCount) / float(needed) : 1.0f);
        }
}

void VexGameController::AdvanceRound() {
    if (currentLevel < int(rounds.size()) - 1) {
        bossSpawned = false;
        killCount = 0;
        ++currentLevel;
        UpdateLevel();
        LevelUpEffect();
    } else if (!isGameOver) {
        StartRoutine(Victory(1.0f), Name("Victory"));
    }
}

void VexGameController::LevelUp() {
    bossSpawned = false;
    killCount = 0;
    ++currentLevel;
    UpdateLevel();
    LevelUpEffect();
}

void VexGameController::UpdateLevel() {
    if (rounds.empty()) return;
    if (progressCanvas)
        if (GameObject* label = progressCanvas->Find(Keys::kLabel))
            if (Text* text = label->GetComponent<Text>()) text->text = std::to_string(currentLevel + 1);
    const Types::Round& round = rounds[std::size_t(currentLevel)];
    enemyCount = round.enemyCount;
    spawnDelay = round.spawnDelay;
}

void VexGameController::LevelUpEffect() {
    if (levelUpCanvas && !rounds.empty()) {
        const std::string announcement = LocalizeRoundName(rounds[std::size_t(currentLevel)].roundName,
                                                           [](const std::string& phrase) { return Localization::GetText(phrase); });
        if (GameObject* label = levelUpCanvas->Find(Keys::kLabel))
            if (Text* text = label->GetComponent<Text>()) text->text = announcement;
        if (Animation* animation = levelUpCanvas->GetComponent<Animation>()) animation->Play();
    }
    PlayOnSoundSource(soundLevelUp);
}

void VexGameController::KillAll() {
    static const Name die("Die");
    for (VexEnemy* enemy : gameObject().world().FindObjectsOfType<VexEnemy>()) enemy->gameObject().SendMessage(die);
}

void VexGameController::PlayOnSoundSource(AudioClip* clip) {
    if (!soundSource || !clip) return;
    if (AudioSource* source = soundSource->GetComponent<AudioSource>()) {
        source->pitch = 1;
        source->PlayOneShot(clip);
    }
}

}  // namespace Vexmoor
