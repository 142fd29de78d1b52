// The lane game's scenes: its menu and its levels, each with the phrase that names it.
#pragma once

namespace Scenes {

inline constexpr const char* kLaneMenu = "DunMenu";

struct LaneLevelName {
    const char* scene;
    const char* phrase;
};

inline constexpr int kLaneLevelCount = 2;
inline constexpr LaneLevelName kLaneLevels[kLaneLevelCount] = {
    {"DunLevel1", "Meadow Crossing"},
    {"DunEndless", "Endless Road"},
};

}  // namespace Scenes
