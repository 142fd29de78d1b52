// The templates of a lane level: the lane kinds with their traffic and scenery, the finish lane,
// the pick-ups and their effects, and the strip's edges and the death line that the builder puts
// in the scene.
#pragma once

#include <vector>

#include "lanes/types/lane.h"
#include "platform/core/game_object.h"
#include "scenes/lanes/lane_plan.h"
#include "scenes/lanes/lane_sounds.h"

namespace Scenes {

// The power-ups of the controller's list, by index.
inline constexpr int kDoubleScorePowerup = 0;
inline constexpr int kSlowMotionPowerup = 1;

// Where lanes and pick-ups are removed, behind the camera: the view looks ahead and down, so
// nothing behind the camera's own place shows.
inline constexpr float kRemoveBehind = 4;

struct LaneTemplates {
    std::vector<Dunmarra::Types::Lane> lanes;
    std::vector<Dunmarra::Types::ObjectDrop> drops;
    Platform::GameObject* victoryLane;
    Platform::GameObject* startGrass;  // the lanes around the start, scenery only at the edges
};

LaneTemplates MakeLaneTemplates(Platform::World& world, const LanePlan& plan, const LaneSounds& sounds);

// The strip's edges, kept at the character's x: an inner pair pushes a hop back, an outer pair
// takes a rider that a log carries off the strip (and puts one that cannot die back on it).
Platform::GameObject& MakeMoveLimits(Platform::World& world, int halfWidth, const LaneSounds& sounds);

// The death line: a storm wall across the lanes whose front, starting at `frontX`, takes whoever
// it reaches.
Platform::GameObject& MakeDeathLine(Platform::World& world, float frontX);

// How far the storm's front trails the death line's own place.
inline constexpr float kFrontBehind = 4;

}  // namespace Scenes
