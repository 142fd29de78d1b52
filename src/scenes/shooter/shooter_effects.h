// The shooter's short-lived effects, as templates that remove themselves: sparks, muzzle
// flashes, debris that flies apart, pick-up bursts and the bonus popups.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Platform {
class AudioClip;
}

namespace Scenes::ShooterEffects {

// A burst of `count` particles of `color`, removed once they have faded.
Platform::GameObject& Burst(Platform::World& world, const char* name, Platform::Color color, int count, float speed,
                            float size);
// A muzzle flash: a short cone of sparks along the shot's facing.
Platform::GameObject& Muzzle(Platform::World& world);
// Debris: `pieces` cubes of `color` thrown apart by the debris component, with a burst of dust
// and `sound` (if any) played where it appears.
Platform::GameObject& Debris(Platform::World& world, const char* name, Platform::Color color, int pieces, float pieceSize,
                             float power, Platform::AudioClip* sound);
// A bonus popup: a child "Text" in world space that rises towards the camera and shrinks away.
Platform::GameObject& Popup(Platform::World& world, const char* name, Platform::Color color, float size);

}  // namespace Scenes::ShooterEffects
