/*
 * Plays an item's spawn and idle clips and waits for a player or a shot to touch it. The first
 * such touch sets pickedUp_, sends the usable entries of touchFunctions as named messages, creates
 * the effect, removes the item and plays its sound. Messages are matched by name at run time, so
 * an entry's functionName must be spelt as the receiver registers it.
 */
#include "shooter/vex_item.h"

#include "platform/animation/animation.h"
#include "platform/core/log.h"
#include "shooter/clip_and_sound.h"
#include "shooter/vex_player.h"
#include "shooter/vex_shot.h"

namespace Vexmoor {

using namespace Platform;

void VexItem::Describe(ClassBuilder<VexItem>& b) {
    b.Field("thisTransform", &VexItem::thisTransform);
    b.Field("touchFunctions", &VexItem::touchFunctions);
    b.Field("pickupEffect", &VexItem::pickupEffect);
    b.Field("spawnAnimation", &VexItem::spawnAnimation);
    b.Field("idleAnimation", &VexItem::idleAnimation);
    b.Field("soundPickup", &VexItem::soundPickup);
    b.Field("soundSourceTag", &VexItem::soundSourceTag);
    b.Field("soundSource", &VexItem::soundSource);
    b.Op("PlayAnimation", &VexItem::PlayAnimationNamed);
}

Routine VexItem::PlayAnimationNamed(std::string clipNames) {
    const ClipPair clips = ClipsNamed(GetComponent<Animation>(), clipNames);
    return PlayAnimation(clips.first, clips.second);
}

void VexItem::Start() {
    thisTransform = gameObject().ref();
    if (GameObject* found = gameObject().world().FindWithTag(Name(soundSourceTag))) soundSource = found;
    Animation* animation = GetComponent<Animation>();
    RegisterClip(animation, spawnAnimation);
    RegisterClip(animation, idleAnimation);
    StartRoutine(PlayAnimation(spawnAnimation, idleAnimation), Name("PlayAnimation"));
}

Routine VexItem::PlayAnimation(AnimationClip* firstAnimation, AnimationClip* defaultAnimation) {
    Animation* animation = GetComponent<Animation>();
    if (!animation) co_return;
    if (firstAnimation) {
        animation->Stop();
        animation->Play(firstAnimation->name);
        // Waiting inside this branch lets an item without a spawn clip go to its idle clip at
        // once.
        co_await WaitForSeconds(firstAnimation->length());
    }
    if (defaultAnimation) {
        animation->Stop();
        animation->CrossFade(defaultAnimation->name);
    }
}

void VexItem::OnTriggerEnter(GameObject& other) {
    if (pickedUp_ || (!other.GetComponent<VexPlayer>() && !other.GetComponent<VexShot>())) return;
    // Set before any message goes out, so a touch reported while they are being handled is
    // ignored.
    pickedUp_ = true;
    static const Name touchTarget("TouchTarget");
    for (const Types::TouchFunction& entry : touchFunctions) {
        if (entry.functionName.empty() || entry.targetTag.empty()) continue;
        const Name op(entry.functionName);
        const Name tag(entry.targetTag);
        if (tag == touchTarget) {
            // The toucher receives this item's handle instead of functionParameter; when a shot
            // made the pick-up, the shot is the receiver.
            other.SendMessage(op, gameObject().ref());
        } else if (GameObject* target = gameObject().world().FindWithTag(tag)) {
            target->SendMessage(op, entry.functionParameter);
        } else {
            // A missing receiver costs only its own entry: the loop goes on to the next one and
            // the item is still collected.
            Log::Error("No object tagged " + entry.targetTag + " to receive " + entry.functionName + " from " +
                       gameObject().Path());
        }
    }
    if (pickupEffect) gameObject().world().Instantiate(*pickupEffect, gameObject().position(), Quat(1, 0, 0, 0));
    gameObject().world().Destroy(gameObject());
    PlayOnce(soundSource, soundPickup);
}

}  // namespace Vexmoor
