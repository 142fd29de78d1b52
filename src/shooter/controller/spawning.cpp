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

// The player's place is the centre of the ring; with no player, or only a template, the object's
// own place is.
void VexGameController::PlaceOnSpawnRing(GameObject& spawned) {
    if (VexPlayer* player = playerObject.Get(); player && !player->gameObject().isTemplate())
        spawned.SetPosition(player->gameObject().position());
    const float yaw = float(Random::Range(0, 360));
    spawned.SetRotation(Euler(0, yaw, 0));
    // The first turn points the object outwards, this moves it that way, and the last turn faces
    // it back: yaw 90 with distance 8 puts it 8 units out, looking along 270.
    spawned.Translate(Vec3(0, 0, Random::Range(spawnDistance.x, spawnDistance.y)));
    spawned.SetRotation(Euler(0, yaw + 180, 0));
}

void VexGameController::Spawn(const std::vector<Ref<VexEnemy>>& currentSpawnList) {
    const Types::Round* round = CurrentRound();
    if (currentSpawnList.empty() || !round) return;  // warned about at start
    // The index relies on Range leaving out its upper bound.
    const int index = Random::Range(0, int(currentSpawnList.size()));
    const VexEnemy* original = currentSpawnList[std::size_t(index)].Get();
    if (!original) return;
    GameObject& spawned = gameObject().world().Instantiate(original->gameObject());
    PlaceOnSpawnRing(spawned);
    spawned.SendMessage(kSetSpeed, round->enemySpeed);
}

void VexGameController::SpawnItem(const std::vector<Ref<VexItem>>& currentSpawnList) {
    if (currentSpawnList.empty()) return;  // warned about at start
    const int index = Random::Range(0, int(currentSpawnList.size()));
    const VexItem* original = currentSpawnList[std::size_t(index)].Get();
    if (!original) return;
    GameObject& spawned = gameObject().world().Instantiate(original->gameObject());
    PlaceOnSpawnRing(spawned);
}

Routine VexGameController::SpawnBoss() {
    // Reachable by name in any round: a round without a boss has none to send.
    const Types::Round* round = CurrentRound();
    if (!round || !round->enemyBoss) co_return;
    // Copied before the wait, since the round may change while the boss is pending.
    const float delay = round->bossDelay;
    const float speed = round->enemySpeed;
    GameObject& boss = gameObject().world().Instantiate(*round->enemyBoss);
    // Set before the wait: Update takes bossSpawned without a currentBoss as a beaten boss and
    // could end the round during the delay.
    currentBoss = boss.ref();
    boss.SetActive(false);
    co_await WaitForSeconds(delay);
    // The boss may have been destroyed while it waited.
    if (!currentBoss) co_return;
    currentBoss->SetActive(true);
    // Placed only now, around where the player is after the delay.
    PlaceOnSpawnRing(*currentBoss);
    currentBoss->SendMessage(kSetSpeed, speed);
}

}  // namespace Vexmoor
