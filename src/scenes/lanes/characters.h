// The lane game's characters: the shop sells them in this order and the levels offer them to the
// controller in the same order, so shop item i is character i. The first is free.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "scenes/lanes/lane_models.h"

namespace Scenes {

struct CharacterDesign {
    const char* name;     // a phrase
    const char* lockKey;  // the stored setting of its lock
    int price;
    int health;           // lives when it plays
    Platform::Color color;  // of its dust and remains, and its card in the shop
    Platform::GameObject& (*model)(Platform::GameObject& root);
};

inline constexpr int kCharacterCount = 5;
inline const CharacterDesign kCharacters[kCharacterCount] = {
    {"PIP", "Dunmarra_PipUnlock", 0, 3, {1, 0.86f, 0.25f, 1}, &LaneModels::Chick},
    {"BRAMBLE", "Dunmarra_BrambleUnlock", 150, 3, {0.2f, 0.55f, 0.95f, 1}, &LaneModels::Frog},
    {"NIB", "Dunmarra_NibUnlock", 300, 4, {0.62f, 0.66f, 0.74f, 1}, &LaneModels::Robot},
    {"TUFT", "Dunmarra_TuftUnlock", 500, 4, {0.96f, 0.94f, 0.98f, 1}, &LaneModels::Bunny},
    {"EMBER", "Dunmarra_EmberUnlock", 800, 5, {0.95f, 0.48f, 0.15f, 1}, &LaneModels::Fox},
};

}  // namespace Scenes
