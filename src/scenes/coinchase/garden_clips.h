// The coin-chase game's clips and state machines, authored in code and made once.
#pragma once

namespace Platform {
class AnimationClip;
class AnimatorController;
}  // namespace Platform

namespace Scenes::GardenClips {

// The character: idle, running and flying states driven by "Speed" and "IsFlying".
Platform::AnimatorController& CharacterStates();
// A critter: "Spawn" (the warning ring on the ground, then it rises; harmless) and "Walk".
Platform::AnimatorController& CritterStates();
inline constexpr float kCritterRise = 1.5f;  // seconds in "Spawn"

Platform::AnimationClip& ItemSpawn();   // pops in (0.35 s)
Platform::AnimationClip& ItemIdle();    // spins and bobs (loops)
Platform::AnimationClip& ItemVanish();  // blinks out (1.2 s)
Platform::AnimationClip& PopupRise();   // a "+N" rises and fades (0.9 s)

Platform::AnimationClip& LevelBanner();  // the level-up banner swells in and fades (2.2 s)
Platform::AnimationClip& ReadyGo();      // "READY", then "GO!" (2 s)
Platform::AnimationClip& ScreenIntro();  // an end screen's card and its texts drop in (0.45 s)
Platform::AnimationClip& CardIntro();    // the pause screen's card drops in, as ScreenIntro

// The menu's character: a hop to greet, a calm idle, and two dances that loop once started.
Platform::AnimationClip& PipHello();
Platform::AnimationClip& PipIdle();
Platform::AnimationClip& PipDance();
Platform::AnimationClip& PipFlap();

}  // namespace Scenes::GardenClips
