// The lane game's short-lived effects, as templates that remove themselves: landing dust, the
// three deaths (run over, splash, caught by the death line) with a sound and a shake of the
// view, and the coin pop with its "+1".
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Platform {
class AudioClip;
class ParticleSystem;
}  // namespace Platform

namespace Scenes::LaneEffects {

// A puff of dust under a landing hop: a particle system on a child "Dust" of `character`,
// played by the character's HopDust.
Platform::ParticleSystem& Dust(Platform::GameObject& character, Platform::Color color);

// Death effects, in the order of the death types the lanes use.
enum DeathType { kRunOver = 0, kSplash = 1, kCaught = 2 };
Platform::GameObject& RunOver(Platform::World& world, Platform::Color body, Platform::AudioClip* sound);
Platform::GameObject& Splash(Platform::World& world, Platform::AudioClip* sound);
Platform::GameObject& Caught(Platform::World& world, Platform::AudioClip* sound);

// Where a coin was: a sparkle and a rising "+N".
Platform::GameObject& CoinPop(Platform::World& world, const char* name, int value);
// A power-up taken: a ring of sparks of `color`.
Platform::GameObject& Sparkle(Platform::World& world, const char* name, Platform::Color color);

}  // namespace Scenes::LaneEffects
