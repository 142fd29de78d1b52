// The shooter's clip animations, authored in code and made once. Models keep their moving parts
// under a child "Model", so clips move the look while the components move the object.
#pragma once

#include <string>

#include "platform/core/math.h"

namespace Platform {
class AnimationClip;
}

namespace Scenes::ShooterClips {

Platform::AnimationClip& EnemySpawn();   // rises out of the ground, growing (0.6 s)
Platform::AnimationClip& EnemyMove();    // a waddling walk (loops)
// A squash on a hit, the body flashing white back to `skin`; one clip per enemy kind.
Platform::AnimationClip& EnemyHurt(const std::string& kind, Platform::Color skin);
Platform::AnimationClip& EnemyAttack();  // a lunge at the player
Platform::AnimationClip& BossSpawn();    // a slower, heavier rise (1.2 s)
Platform::AnimationClip& UnitSpawn();    // the unit drops into place
Platform::AnimationClip& UnitIdle();     // the turret breathes (loops)
Platform::AnimationClip& UnitDie();      // sinks and shrinks (0.8 s)
Platform::AnimationClip& ItemSpawn();    // pops up
Platform::AnimationClip& ItemIdle();     // spins and bobs (loops)
Platform::AnimationClip& ItemVanish();   // shrinks away before its timed removal
// A bonus popup's text rises, then fades and shrinks; one clip per popup colour.
Platform::AnimationClip& PopupRise(const std::string& popup, Platform::Color color);
Platform::AnimationClip& DebrisShrink(); // debris shrinks before it goes
Platform::AnimationClip& Announce();     // the round announcement swells in and fades out
Platform::AnimationClip& ReadyGo();      // the stage name, then GO!

}  // namespace Scenes::ShooterClips
