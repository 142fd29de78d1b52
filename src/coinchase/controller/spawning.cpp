// Spawning at random points of the play area, and the enemy slots that dying enemies free.
#include <cmath>

#include "coinchase/controller/pel_game_controller.h"
#include "coinchase/types/game_area.h"
#include "platform/core/random.h"

namespace Pelbrook {

using namespace Platform;

GameObject* PelGameController::SpawnObject(const std::vector<Types::Spawn>& list) {
    if (list.empty()) return nullptr;  // warned about at start
    const int index = Random::Range(0, int(list.size()));
    GameObject* original = list[std::size_t(index)].spawnObject.Get();
    if (!original) return nullptr;
    GameObject& spawned = gameObject().world().Instantiate(*original);
    const Rect& area = gameAreaLimits;
    const float x = Random::Range(Types::LeftEdge(area), Types::RightEdge(area));
    const float z = Random::Range(Types::BottomEdge(area), Types::TopEdge(area));
    spawned.SetPosition(Vec3(x, 0, z));
    return &spawned;
}

void PelGameController::DelEnemy(float delayTime) {
    if (!isGameOver) StartRoutine(DoDelEnemy(delayTime), Name("DoDelEnemy"));
}

Routine PelGameController::DoDelEnemy(float delayTime) {
    // A delay that is no time at all (negative, or not a number) frees the slot on the next wait.
    co_await WaitForSeconds(std::isfinite(delayTime) && delayTime > 0 ? delayTime : 0.0f);
    // More frees than spawns (a stray message) must not open slots beyond the level's limit.
    if (enemyCount > 0) --enemyCount;
}

}  // namespace Pelbrook
