// Scenery of a grass lane: at start it puts obstacles from its templates on whole-number places
// across the strip and plain scenery (nothing to bump into) beyond it, children of the lane (so
// they go with it), and always leaves at least
// `freeCells` of the strip's middle places clear, so every grass lane can be crossed. The places
// taken stay listed for anyone who reads the lane (the bot).
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Scenes {

class LaneScatter : public Platform::Component {
    POCKET_COMPONENT(LaneScatter)
public:
    std::vector<Platform::ObjectRef> obstacles;  // templates on the strip
    std::vector<Platform::ObjectRef> scenery;    // templates beyond it (obstacles when empty)
    int stripHalfWidth = 4;    // places -4..4 are the playing strip
    int sceneryHalfWidth = 9;  // places beyond the strip, out to here, are dressing
    float density = 0.25f;     // chance that a strip place holds an obstacle
    float sceneryDensity = 0.5f;
    int freeCells = 3;
    bool clearMiddle = false;  // the start lanes keep the middle three places open
    std::vector<int> taken;    // the strip places that hold an obstacle

    void Start() override;
    bool Blocked(int place) const;

    static void Describe(Platform::ClassBuilder<LaneScatter>& b) {
        b.Field("obstacles", &LaneScatter::obstacles);
        b.Field("scenery", &LaneScatter::scenery);
        b.Field("stripHalfWidth", &LaneScatter::stripHalfWidth);
        b.Field("sceneryHalfWidth", &LaneScatter::sceneryHalfWidth);
        b.Field("density", &LaneScatter::density);
        b.Field("sceneryDensity", &LaneScatter::sceneryDensity);
        b.Field("freeCells", &LaneScatter::freeCells);
        b.Field("clearMiddle", &LaneScatter::clearMiddle);
        b.Field("taken", &LaneScatter::taken);
    }
};

}  // namespace Scenes
