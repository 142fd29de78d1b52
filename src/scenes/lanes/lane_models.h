// The looks of the lane game's things, built from primitive meshes. Everything that hops, turns
// or spins keeps its look under a child "Model" (which the clips animate), so the components move
// the object while the clips move the look. Characters face +x; traffic faces +z, the way a lane
// turns it to drive.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Scenes::LaneModels {

// The characters, each with its own shape and colours.
Platform::GameObject& Chick(Platform::GameObject& root);
Platform::GameObject& Frog(Platform::GameObject& root);
Platform::GameObject& Robot(Platform::GameObject& root);
Platform::GameObject& Bunny(Platform::GameObject& root);
Platform::GameObject& Fox(Platform::GameObject& root);
// The respawn marker: a pale, see-through ghost.
Platform::GameObject& Ghost(Platform::GameObject& root);

// Traffic: a car of `color`, a truck of `color`, a log of `pieces` one-unit parts (children
// "Piece0".. of the root, each standing `kLogTop` high so a rider sits on top), a train.
Platform::GameObject& Car(Platform::GameObject& root, Platform::Color color);
Platform::GameObject& Truck(Platform::GameObject& root, Platform::Color color);
inline constexpr float kLogTop = 0.35f;
Platform::GameObject& LogPiece(Platform::GameObject& piece, bool leftEnd, bool rightEnd);
Platform::GameObject& Train(Platform::GameObject& root, int cars);

// Scenery on grass.
Platform::GameObject& Tree(Platform::GameObject& root, float height);
Platform::GameObject& Rock(Platform::GameObject& root);
Platform::GameObject& Bush(Platform::GameObject& root);

// Pick-ups: a gold coin, a big coin worth five, a heart, a "x2" gem, an hourglass.
Platform::GameObject& Coin(Platform::GameObject& root, bool big);
Platform::GameObject& Heart(Platform::GameObject& root);
Platform::GameObject& Gem(Platform::GameObject& root);
Platform::GameObject& Hourglass(Platform::GameObject& root);

}  // namespace Scenes::LaneModels
