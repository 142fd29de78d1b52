// Spawning on the ring around the player: enemies, items and the round's boss.
#include "platform/core/random.h"
#include "shooter/controller/vex_game_controller.h"
#include "shooter/vex_enemy.h"
#include "shooter/vex_item.h"
#include "shooter/vex_player.h"

namespace Vexmoor {

using namespace Platform;

namespace {
const Name kSetSpeed("SetSpeed");
}

void VexGameController::PlaceOnSpawnRing(GameObject& spawned) {
    if (VexPlayer* player = playerObject.Get(); player && !player->gameObject().isTemplate())
        spawned.SetPosition(player->gameObject().position());
    const float yaw = float(Random::Range(0, 360));
    spawned.SetRotation(Euler(0, yaw, 0));
    spawned.Translate(Vec3(0, 0, Random::Range(spawnDistance.x, spawnDistance.y)));
    spawned.SetRotation(Euler(0, yaw + 180, 0));
}

void VexGameController::Spawn(const std::vector<Ref<VexEnemy>>& currentSpawnList) {
    if (currentSpawnList.empty() || rounds.empty()) return;  // warned about at start
    const int index = Random::Range(0, int(currentSpawnList.size()));
    GameObject& spawned = gameObject().world().Instantiate(currentSpawnList[std::size_t(index)]->gameObject());
    PlaceOnSpawnRing(spawned);
    spawned.SendMessage(kSetSpeed, rounds[std::size_t(currentLevel)].enemySpeed);
}

void VexGameController::SpawnItem(const std::vector<Ref<VexItem>>& currentSpawnList) {
    if (currentSpawnList.empty()) return;  // warned about at start
    const int index = Random::Range(0, int(currentSpawnList.size()));
    GameObject& spawned = gameObject().world().Instantiate(currentSpawnList[std::size_t(index)]->gameObject());
    PlaceOnSpawnRing(spawned);
}

Routine VexGameController::SpawnBoss() {
    const Types::Round& round = rounds[std::size_t(currentLevel)];
    const float delay = round.bossDelay;
    const float speed = round.enemySpeed;
    GameObject& boss = gameObject().world().Instantiate(*round.enemyBoss);
    currentBoss = boss.ref();
    boss.SetActive(false);
    co_await WaitForSeconds(delay);
    if (!currentBoss) co_return;
    currentBoss->SetActive(true);
    PlaceOnSpawnRing(*currentBoss);
    currentBoss->SendMessage(kSetSpeed, speed);
}

}  // namespace Vexmoor
