// The screen change the menus show while a scene loads: the screen fades to near black.
#pragma once

#include "platform/core/game_object.h"

namespace Scenes::Transition {

// How long the fade takes; loads should wait at least this long.
inline constexpr float kFadeSeconds = 0.5f;

// A template of a canvas over everything that fades in and holds; each copy fades once and dies
// with its scene. Its veil catches the pointer, so nothing else is pressed while it fades.
Platform::GameObject& FadeTemplate(Platform::World& world);

}  // namespace Scenes::Transition
