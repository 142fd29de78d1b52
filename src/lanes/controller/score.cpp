// Score, level-ups and the speed relays. Sums saturate instead of overflowing: a message may
// carry any whole number.
#include <cmath>
#include <limits>

#include "lanes/controller/dun_game_controller.h"
#include "lanes/sound_once.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"

namespace Dunmarra {

using namespace Platform;

namespace {
// Takes wide arguments so that the sum, and the product ChangeScore passes in, are formed without
// overflow before being clamped to the int range.
int SaturatingAdd(long long a, long long b) {
    const long long sum = a + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(sum);
}
}  // namespace

void DunGameController::ChangeScore(int changeValue) {
    score = SaturatingAdd(score, (long long)changeValue * scoreMultiplier);
    ShowScore();
    // Level-ups count the plain change, without the multiplier. With levelUpEveryCoins at 5, a
    // count of 4 and a change of 3, the count reaches 7, one level-up follows and 2 carry over. A
    // call levels up once at most, however large the change.
    increaseCount = SaturatingAdd(increaseCount, changeValue);
    if (increaseCount >= levelUpEveryCoins) {
        increaseCount -= levelUpEveryCoins;
        LevelUp();
    }
}

void DunGameController::ShowScore() {
    if (Text* t = scoreText.Get()) t->text = std::to_string(score);
}

void DunGameController::SetScoreMultiplier(int setValue) { scoreMultiplier = setValue; }

void DunGameController::LevelUp() {
    // A step that would reach or pass the maximum is left out, not shortened: at 1.5 with a step
    // of 0.5 and a maximum of 2, the speed stays 1.5. The sound plays either way.
    if (deathLineSpeed + deathLineSpeedIncrease < deathLineSpeedMax) deathLineSpeed += deathLineSpeedIncrease;
    PlayOnSoundSource(soundLevelUp);
}

void DunGameController::SetGameSpeed(float setValue) {
    // A time scale must be a number; a negative one stands still.
    if (!std::isfinite(setValue)) return;
    gameSpeed = setValue;
    Time::SetTimeScale(setValue);
    // The pitch flips between 1 and 0.5 on each accepted call, whatever the speed value is.
    if (auto* source = GetComponent<AudioSource>()) source->pitch = source->pitch == 1.0f ? 0.5f : 1.0f;
}

void DunGameController::ResetDeathLine() {
    if (deathLineObject && cameraObject) deathLineTargetPosX = cameraObject->position().x;
}

void DunGameController::PlayOnSoundSource(AudioClip* clip) { PlayOnTagged(gameObject().world(), soundSourceTag, clip); }

}  // namespace Dunmarra
