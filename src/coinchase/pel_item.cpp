/*
 * Handles an item from its appearance to its pick-up. Start registers the two clips and then
 * starts PlayAnimation, which plays them by name, so the order matters. The first touch by an
 * object with touchTargetTag sets isPickedUp, runs the touch functions and then spawns the effect,
 * removes the item if asked and plays the sound.
 */
#include "coinchase/pel_item.h"

#include "coinchase/touch_functions.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/audio/audio_source.h"

namespace Pelbrook {

using namespace Platform;

void PelItem::Describe(ClassBuilder<PelItem>& b) {
    b.Field("touchTargetTag", &PelItem::touchTargetTag);
    b.Field("touchFunctions", &PelItem::touchFunctions);
    b.Field("pickupEffect", &PelItem::pickupEffect);
    b.Field("removeOnPickup", &PelItem::removeOnPickup);
    b.Field("isPickedUp", &PelItem::isPickedUp);
    b.Field("spawnAnimation", &PelItem::spawnAnimation);
    b.Field("idleAnimation", &PelItem::idleAnimation);
    b.Field("soundPickup", &PelItem::soundPickup);
    b.Field("soundSourceTag", &PelItem::soundSourceTag);
    b.Field("soundSource", &PelItem::soundSource);
}

namespace {
void RegisterClip(Animation* animation, AnimationClip* clip) {
    if (animation && clip && !animation->GetClip(clip->name)) animation->AddClip(clip, clip->name);
}
}  // namespace

void PelItem::Start() {
    if (GameObject* found = gameObject().world().FindWithTag(Name(soundSourceTag))) soundSource = found;
    Animation* animation = GetComponent<Animation>();
    RegisterClip(animation, spawnAnimation);
    RegisterClip(animation, idleAnimation);
    StartRoutine(PlayAnimation(spawnAnimation, idleAnimation), Name("PlayAnimation"));
}

Routine PelItem::PlayAnimation(AnimationClip* firstAnimation, AnimationClip* defaultAnimation) {
    Animation* animation = GetComponent<Animation>();
    if (!animation) co_return;
    if (firstAnimation) {
        animation->Stop();
        animation->Play(firstAnimation->name);
        co_await WaitForSeconds(firstAnimation->length());
        // The component is fetched anew, since it may have been removed while the first clip
        // played.
        animation = GetComponent<Animation>();
        if (!animation) co_return;
    }
    if (defaultAnimation) {
        animation->Stop();
        animation->CrossFade(defaultAnimation->name);
    }
}

void PelItem::OnTriggerEnter(GameObject& other) {
    if (isPickedUp || other.tag() != Name(touchTargetTag)) return;
    // Raised before the touch functions run, so a touch that arrives meanwhile cannot run them
    // twice.
    isPickedUp = true;
    GameObject& self = gameObject();
    RunTouchFunctions(self, touchFunctions, other);
    // The effect takes the item's position but the identity rotation, so a turned item does not
    // tilt it.
    if (GameObject* effect = pickupEffect.Get()) self.world().Instantiate(*effect, self.position(), Quat(1, 0, 0, 0));
    if (removeOnPickup) self.world().Destroy(self);
    // The sound plays on the soundSource object, not on the item, so removing the item does not
    // cut it off.
    if (GameObject* source = soundSource.Get(); source && soundPickup)
        if (AudioSource* audio = source->GetComponent<AudioSource>()) audio->PlayOneShot(soundPickup);
}

}  // namespace Pelbrook
