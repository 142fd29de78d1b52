// The shooter's stages: scene names and the phrase that names each stage in the current language.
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

}  // namespace Scenes
