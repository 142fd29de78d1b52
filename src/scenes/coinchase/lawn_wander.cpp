#include "scenes/coinchase/lawn_wander.h"

#include <algorithm>
#include <cmath>

#include "coinchase/pel_enemy.h"
#include "coinchase/types/game_area.h"

namespace Scenes {

using namespace Pelbrook::Types;

namespace {
// The span from `low` to `high` drawn in by `by` at both ends, or its middle when too short.
void DrawIn(float& low, float& high, float by) {
    if (high - low > 2 * by) {
        low += by;
        high -= by;
    } else {
        low = high = (low + high) * 0.5f;
    }
}
}  // namespace

void LawnWander::SetGameAreaLimits(Platform::Rect area) {
    if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) || !std::isfinite(area.height)) return;
    Pelbrook::PelEnemy* critter = GetComponent<Pelbrook::PelEnemy>();
    if (!critter) return;
    const float by = std::isfinite(margin) ? std::max(margin, 0.0f) : 0.0f;
    float left = std::min(LeftEdge(area), RightEdge(area)), right = std::max(LeftEdge(area), RightEdge(area));
    float bottom = std::min(BottomEdge(area), TopEdge(area)), top = std::max(BottomEdge(area), TopEdge(area));
    DrawIn(left, right, by);
    DrawIn(bottom, top, by);
    critter->gameAreaLimits = GameArea(left, top, right, bottom);
    // It rises facing the middle of the lawn, so its first steps lead inwards.
    const Platform::Vec3 at = gameObject().position(), middle((left + right) * 0.5f, 0, (bottom + top) * 0.5f);
    const Platform::Vec3 inwards(middle.x - at.x, 0, middle.z - at.z);
    if (glm::length(inwards) > 1e-3f) gameObject().SetRotation(Platform::LookRotation(glm::normalize(inwards)));
}

}  // namespace Scenes
