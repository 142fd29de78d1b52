// Scene tuning for enemy kinds: every enemy of a round gets the round's speed, and this scales it
// per kind (quick runners, slow brutes). It takes the same SetSpeed message right after the
// enemy's own component, so it has the last word on the walking speed.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "shooter/vex_enemy.h"

namespace Scenes {

class EnemyPace : public Platform::Component {
    POCKET_COMPONENT(EnemyPace)
public:
    float pace = 1;  // share of the round's speed

    void SetSpeed(float setValue) {
        if (auto* enemy = GetComponent<Vexmoor::VexEnemy>()) enemy->moveSpeed = setValue * pace;
    }

    static void Describe(Platform::ClassBuilder<EnemyPace>& b) {
        b.Field("pace", &EnemyPace::pace);
        b.Op("SetSpeed", &EnemyPace::SetSpeed);
    }
};

}  // namespace Scenes
