/*
 * Takes the damage of objects tagged Shot off a breakable rock and, once its health is used up,
 * spawns the debris, removes the rock and reports it to the controller for its score. With the
 * default health of 1000 and shots of 5, the 200th hit breaks it.
 */
#include "shooter/vex_rock.h"

#include "shooter/controller/vex_game_controller.h"
#include "shooter/vex_shot.h"

namespace Vexmoor {

using namespace Platform;

Ref<VexGameController> VexRock::gameController;

void VexRock::Describe(ClassBuilder<VexRock>& b) {
    b.Field("destroyable", &VexRock::destroyable);
    b.Field("health", &VexRock::health);
    b.Field("score", &VexRock::score);
    b.Field("destroyEffect", &VexRock::destroyEffect);
    b.Field("yBias", &VexRock::yBias);
    b.StaticField("gameController", &VexRock::gameController);
}

void VexRock::Start() {
    if (!gameController) gameController = gameObject().world().FindObjectOfType<VexGameController>();
}

void VexRock::OnTriggerEnter(GameObject& other) {
    static const Name shotTag("Shot");
    if (broken_ || !other.CompareTag(shotTag)) return;
    if (destroyable)
        if (const VexShot* shot = other.GetComponent<VexShot>()) health -= shot->shotDamage;
    // A rock that is not destroyable keeps its health, so while that is above zero it leaves here.
    if (health > 0) return;
    broken_ = true;
    if (destroyEffect)
        gameObject().world().Instantiate(*destroyEffect, gameObject().position() + Vec3(0, yBias, 0), Quat(1, 0, 0, 0));
    gameObject().world().Destroy(gameObject());
    if (VexGameController* controller = gameController.Get()) controller->HitRockScore(gameObject().ref());
}

}  // namespace Vexmoor
