/*
 * Moves a shot forward each frame until it touches an enemy or a rock, then passes on its damage,
 * shows and sounds the hit and removes itself. Start must have looked up the sound source before a
 * hit can use it.
 */
#include "shooter/vex_shot.h"

#include "platform/core/time.h"
#include "shooter/clip_and_sound.h"
#include "shooter/vex_enemy.h"
#include "shooter/vex_rock.h"

namespace Vexmoor {

using namespace Platform;

void VexShot::Describe(ClassBuilder<VexShot>& b) {
    b.Field("thisTransform", &VexShot::thisTransform);
    b.Field("moveSpeed", &VexShot::moveSpeed);
    b.Field("shotDamage", &VexShot::shotDamage);
    b.Field("soundHit", &VexShot::soundHit);
    b.Field("soundSourceTag", &VexShot::soundSourceTag);
    b.Field("soundSource", &VexShot::soundSource);
    b.Field("shotEffect", &VexShot::shotEffect);
    b.Field("hitEffect", &VexShot::hitEffect);
}

void VexShot::Start() {
    thisTransform = gameObject().ref();
    // An object found by tag replaces the source set on the template; when none is found, the set
    // one stays.
    if (GameObject* found = gameObject().world().FindWithTag(Name(soundSourceTag))) soundSource = found;
    if (shotEffect) gameObject().world().Instantiate(*shotEffect, gameObject().position(), gameObject().rotation());
}

void VexShot::Update() { gameObject().Translate(Vec3(0, 0, moveSpeed * Time::deltaTime())); }

void VexShot::OnTriggerEnter(GameObject& other) {
    // A shot is spent on its first target, even when it touches two in the same step.
    if (gameObject().destroyed()) return;
    if (!other.GetComponent<VexEnemy>() && !other.GetComponent<VexRock>()) return;
    static const Name changeHealth("ChangeHealth");
    // VexRock describes no such method and subtracts shotDamage in its own trigger handler, so a
    // missing receiver is no error.
    other.SendMessage(changeHealth, -shotDamage, SendMode::DontRequireReceiver);
    if (hitEffect) gameObject().world().Instantiate(*hitEffect, gameObject().position(), Quat(1, 0, 0, 0));
    PlayOnce(soundSource, soundHit);
    gameObject().world().Destroy(gameObject());
}

}  // namespace Vexmoor
