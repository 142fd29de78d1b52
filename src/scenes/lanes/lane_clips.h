// The lane game's clip animations, authored in code and made once. They move the "Model" child
// of what they animate (see lane_models.h).
#pragma once

namespace Platform {
class AnimationClip;
}

namespace Scenes::LaneClips {

// A hop's arc with squash and stretch, one second long: the character plays it at its hop speed,
// so it lasts as long as the hop (and runs backwards when an obstacle pushes the hop back).
Platform::AnimationClip& Hop();
Platform::AnimationClip& CoinGain();   // a short swell as a coin is picked up
Platform::AnimationClip& Spawn();      // pops back into view
Platform::AnimationClip& Dance();      // the victory dance (loops)
Platform::AnimationClip& Blink();      // a warning light pulses (loops)
inline constexpr float kLampSize = 0.24f;  // the warning light's size at rest
Platform::AnimationClip& PopupRise();  // a "+1" rises and fades
Platform::AnimationClip& Flatten();    // a flattened character's remains

}  // namespace Scenes::LaneClips
