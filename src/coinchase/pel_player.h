// The character the player steers: it turns to the target point the controller hands it every
// frame and runs there at its speed (flying while a speed power-up lifts the multiplier above 1).
// Power-ups switch on three timed states: immortal (it cannot die), killer (enemies that touch it
// die) and tiny (it shrinks to half size). An enemy's touch sends it `Die`, which ends the game
// unless it is immortal. Its object carries the tag "Player" and a trigger volume.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Platform {
class Animator;
}

namespace Pelbrook {

class PelPlayer : public Platform::Component {
    POCKET_COMPONENT(PelPlayer)
public:
    Platform::Vec3 targetPosition{0};
    Platform::Ref<Platform::Animator> animatorObject;  // optional: "Speed" and "IsFlying"
    float moveSpeed = 3;                                // units per second
    float speedMultiplier = 1;
    bool isDead = false;
    bool isKiller = false;
    float killerLastTime = 4;
    float killerT = 0;  // game time when killer ends
    bool isImmortal = false;
    float immortalLastTime = 5;
    float immortalT = 0;
    bool isTiny = false;
    float tinyLastTime = 6;
    float tinyT = 0;
    Platform::ObjectRef deathEffect;     // optional template, copied where the character dies
    Platform::ObjectRef killerEffect;    // shown while killer
    Platform::ObjectRef immortalEffect;  // shown while immortal

    void SetTargetPosition(Platform::Vec3 targetValue);
    // Sets the speed factor; the character flies while it is above 1.
    void SetSpeedMultiplier(float setValue);
    // Each switches its state on for its full time from now (again, if it is on).
    void GoImmortal();
    void GoKiller();
    void GoTiny();
    // Dies unless immortal or dead already: the game ends, the death effect shows, the object
    // is deactivated. A message argument is ignored.
    void Die();
    // Eases the scale on all axes to `targetScale` over about one second.
    Platform::Routine Rescale(float targetScale);

    void Start() override;
    void Update() override;

    static void Describe(Platform::ClassBuilder<PelPlayer>& b);
};

}  // namespace Pelbrook
