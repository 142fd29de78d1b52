// Kill counting and the advance from round to round, with the round display and announcement.
#include <algorithm>

#include "platform/animation/animation.h"
#include "platform/core/log.h"
#include "platform/core/saturate.h"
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

// The level is clamped, so one outside the list gives the nearest round: level 5 of 3 rounds gives
// index 2. Null means there are no rounds at all.
const Types::Round* VexGameController::CurrentRound() const {
    if (rounds.empty()) return nullptr;
    return &rounds[std::size_t(std::clamp(currentLevel, 0, int(rounds.size()) - 1))];
}

// Unlike the clamp in CurrentRound this changes currentLevel itself, and it goes to the first
// round, not the nearest.
void VexGameController::KeepLevelInRounds(const char* origin) {
    if (rounds.empty() || (currentLevel >= 0 && currentLevel < int(rounds.size()))) return;
    Log::Warning(std::string(origin) + " round " + std::to_string(currentLevel) + " is not one of the " +
                 std::to_string(rounds.size()) + " rounds of " + gameObject().Path() + "; starting from the first");
    currentLevel = 0;
}

void VexGameController::ChangeKillCount(int changeValue) {
    killCount = SaturatingAdd(killCount, changeValue);
    UpdateKillCount();
}

void VexGameController::UpdateKillCount() {
    const Types::Round* round = CurrentRound();
    if (!round) return;
    // A boss round does not end by count here; Update ends it once the boss is gone too.
    if (killCount >= round->enemyCount && !round->enemyBoss) AdvanceRound();
    if (!progressCanvas) return;
    if (GameObject* full = progressCanvas->Find(Keys::kFill))
        if (Image* image = full->GetComponent<Image>()) {
            // Fetched again since AdvanceRound may have moved to the next round with killCount
            // back at 0; 4 kills of 10 fill 0.4.
            const int needed = CurrentRound()->enemyCount;
            image->SetFillAmount(needed > 0 ? float(killCount) / float(needed) : 1.0f);
        }
}

void VexGameController::AdvanceRound() {
    if (currentLevel < int(rounds.size()) - 1) {
        bossSpawned = false;
        // The counts belong to one round and are cleared before UpdateLevel loads the next one's
        // numbers.
        killCount = 0;
        ++currentLevel;
        UpdateLevel();
        LevelUpEffect();
    } else if (!isGameOver) {
        StartRoutine(Victory(1.0f), Name("Victory"));
    }
}

// A forced advance, whatever the kills; unlike AdvanceRound it does not lead to Victory.
void VexGameController::LevelUp() {
    // There is no round after the last: an advance asked for there keeps the last round.
    if (currentLevel >= int(rounds.size()) - 1) {
        Log::Warning("LevelUp on the last round of " + gameObject().Path() + "; the round stays");
        return;
    }
    bossSpawned = false;
    killCount = 0;
    ++currentLevel;
    UpdateLevel();
    LevelUpEffect();
}

void VexGameController::UpdateLevel() {
    const Types::Round* round = CurrentRound();
    if (!round) return;
    if (progressCanvas)
        if (GameObject* label = progressCanvas->Find(Keys::kLabel))
            if (Text* text = label->GetComponent<Text>()) text->text = std::to_string(currentLevel + 1);
    // From here on enemyCount is the number still to be spawned, which Update counts down; the
    // round keeps the full number for comparing kills.
    enemyCount = round->enemyCount;
    spawnDelay = round->spawnDelay;
}

void VexGameController::LevelUpEffect() {
    if (const Types::Round* round = CurrentRound(); levelUpCanvas && round) {
        const std::string announcement = LocalizeRoundName(round->roundName,
                                                           [](const std::string& phrase) { return Localization::GetText(phrase); });
        if (GameObject* label = levelUpCanvas->Find(Keys::kLabel))
            if (Text* text = label->GetComponent<Text>()) text->text = announcement;
        if (Animation* animation = levelUpCanvas->GetComponent<Animation>()) animation->Play();
    }
    // Outside the block above, so the sound plays without a canvas too.
    PlayOnSoundSource(soundLevelUp);
}

void VexGameController::KillAll() {
    static const Name die("Die");
    // The enemies get a message instead of being removed directly, so each one goes through its
    // own Die.
    for (VexEnemy* enemy : gameObject().world().FindObjectsOfType<VexEnemy>()) enemy->gameObject().SendMessage(die);
}

void VexGameController::PlayOnSoundSource(AudioClip* clip) {
    if (!soundSource || !clip) return;
    if (AudioSource* source = soundSource->GetComponent<AudioSource>()) {
        // One source plays the level-up and end sounds; the pitch back at 1 keeps an earlier
        // change from altering them.
        source->pitch = 1;
        source->PlayOneShot(clip);
    }
}

}  // namespace Vexmoor
