// Pictures for the screens, drawn in code: white shapes on clear pixels, so an image's colour
// tints them (a full heart red, a lost one dim; a won star gold, an unwon one grey). Each is
// made on first use and found again afterwards.
#pragma once

namespace Platform {
class Sprite;
}

namespace Scenes::Kit::Icons {

// A heart with a darker rim and a shine, for health rows.
Platform::Sprite& Heart();
// A round disc with a lighter rim: joystick pads and knobs, backing discs, coins.
Platform::Sprite& Disc();
// A five-pointed star with a darker rim, for stars earned.
Platform::Sprite& Star();
// A padlock, for what is still locked.
Platform::Sprite& Lock();
// Two coins, one before the other: a score that counts double.
Platform::Sprite& Double();
// Two chevrons pointing ahead: a burst of speed.
Platform::Sprite& Speed();
// A shield: nothing can hurt.
Platform::Sprite& Shield();
// A flame: what touches it burns.
Platform::Sprite& Flame();
// A small dot inside a dashed ring the size it was: shrunk.
Platform::Sprite& Shrink();
// A joystick: a ball on a stick over its base, for the switch to the on-screen stick.
Platform::Sprite& Stick();
// An hourglass, sand in its lower bulb: time runs slow.
Platform::Sprite& Hourglass();

}  // namespace Scenes::Kit::Icons
