/*
 * Reads a stage's two score settings afresh on every call and keeps nothing between calls.
 */
#include "shooter/stage_best.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/storage/settings.h"
#include "shooter/vex_keys.h"

namespace Vexmoor {

namespace {
float StoredScore(const std::string& key) {
    const float stored = Platform::Settings::GetFloat(key, 0);
    return std::isfinite(stored) && stored >= 0 ? stored : 0;
}
}  // namespace

float StageBest(std::string_view sceneName) {
    const std::string scene(sceneName);
    // With 800 stored under the first key and nothing under the second, the result is 800.
    return std::max(StoredScore(scene + Keys::kHighScoreSuffix), StoredScore(scene + Keys::kVictoryHighScoreSuffix));
}

}  // namespace Vexmoor
