// Pictures of the shooter's display drawn in code: white shapes on clear pixels, so that an
// image's colour tints them (a full heart red, a lost one dim).
#pragma once

namespace Platform {
class Sprite;
}

namespace Scenes::HudIcons {

// A heart for the health row, made on first use and found again afterwards.
Platform::Sprite& Heart();
// A round disc with a lighter rim, for the on-screen joystick's pad and knob.
Platform::Sprite& Disc();

}  // namespace Scenes::HudIcons
