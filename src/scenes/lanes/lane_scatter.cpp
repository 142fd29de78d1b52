/*
 * Scatters obstacles and scenery over one grass lane at its start, by random draws, and records
 * the strip places taken, which Blocked looks up.
 */
#include "scenes/lanes/lane_scatter.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/random.h"

namespace Scenes {

using namespace Platform;

bool LaneScatter::Blocked(int place) const { return std::find(taken.begin(), taken.end(), place) != taken.end(); }

void LaneScatter::Start() {
    taken.clear();
    if (obstacles.empty()) return;
    GameObject& lane = gameObject();
    World& world = lane.world();
    const int stripPlaces = 2 * stripHalfWidth + 1;
    // With a strip of 9 places and freeCells 3, at most 6 are taken; freeCells above the strip's
    // size gives 0 instead of a negative limit.
    const int most = std::max(0, stripPlaces - freeCells);
    for (int place = -sceneryHalfWidth; place <= sceneryHalfWidth; ++place) {
        const bool inStrip = std::abs(place) <= stripHalfWidth;
        if (clearMiddle && std::abs(place) <= 1) continue;
        if (inStrip && int(taken.size()) >= most) continue;
        if (Random::Value() >= (inStrip ? density : sceneryDensity)) continue;
        const std::vector<ObjectRef>& from = inStrip || scenery.empty() ? obstacles : scenery;
        GameObject* original = from[std::size_t(Random::Range(0, int(from.size())))].Get();
        // An empty template reference leaves the place free and unlisted.
        if (!original) continue;
        GameObject& obstacle = world.Instantiate(*original, &lane);
        obstacle.SetLocalPosition(Vec3(0, 0, float(place)));
        if (inStrip) taken.push_back(place);
    }
}

}  // namespace Scenes
