/*
 * Shows the boss bar only while the controller's current boss is active, has health left and the
 * game is not over, and fills it with the share of health left.
 */
#include "scenes/shooter/boss_bar.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "shooter/controller/vex_game_controller.h"
#include "shooter/vex_enemy.h"

namespace Scenes {

using namespace Platform;

void BossBar::LateUpdate() {
    GameObject* shown = bar.Get();
    const Vexmoor::VexGameController* c = controller.Get();
    if (!shown || !c) return;
    GameObject* boss = c->currentBoss.Get();
    const Vexmoor::VexEnemy* enemy =
        boss && boss->activeInHierarchy() ? boss->GetComponent<Vexmoor::VexEnemy>() : nullptr;
    const bool out = enemy && enemy->healthMax > 0 && enemy->health > 0 && !c->isGameOver;
    if (shown->activeSelf() != out) shown->SetActive(out);
    // The division relies on out, which requires healthMax above 0; 45 of 90 health fills half.
    if (Image* image = fill.Get(); image && out)
        image->SetFillAmount(
            std::clamp(float(enemy->health) / float(enemy->healthMax), 0.0f, 1.0f));
}

}  // namespace Scenes
