// The shooter's stages: scene names, the phrase that names each stage in the current language,
// and the star rule: a stage's best victory earns a star per kScoreForStar points, up to
// kMaxStars, and a stage opens once all stages together hold its kStarsToUnlock.
#pragma once

namespace Scenes {

struct StageName {
    const char* scene;
    const char* phrase;
};

inline constexpr int kStageCount = 3;
inline constexpr StageName kStageNames[kStageCount] = {
    {"Level1", "Ashen Flats"},
    {"Level2", "Frost Hollow"},
    {"Level3", "Void Citadel"},
};
inline constexpr int kScoreForStar = 500;
inline constexpr int kMaxStars = 3;
inline constexpr int kStarsToUnlock[kStageCount] = {0, 2, 4};

}  // namespace Scenes
