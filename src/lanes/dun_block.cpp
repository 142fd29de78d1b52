/*
 * Turns a touch by a tagged object into messages, a hit clip, a sound and possibly the block's own
 * removal. The messages go first, in list order, and removal comes after them, so receivers are
 * called before the block destroys itself. The touch tag is cached by the start, which the trigger
 * handler runs itself if it has not happened yet.
 */
#include "lanes/dun_block.h"

#include "lanes/lane_keys.h"
#include "lanes/sound_once.h"
#include "platform/animation/animation.h"

namespace Dunmarra {

using namespace Platform;

void DunBlock::Describe(ClassBuilder<DunBlock>& b) {
    b.Field("touchTargetTag", &DunBlock::touchTargetTag);
    b.Field("touchFunctions", &DunBlock::touchFunctions);
    b.Field("removeAfterTouches", &DunBlock::removeAfterTouches);
    b.Field("isRemovable", &DunBlock::isRemovable);
    b.Field("hitAnimation", &DunBlock::hitAnimation);
    b.Field("soundHit", &DunBlock::soundHit);
    b.Field("soundSourceTag", &DunBlock::soundSourceTag);
    b.Field("deathEffect", &DunBlock::deathEffect);
}

void DunBlock::Start() {
    if (removeAfterTouches >= 1) isRemovable = true;
    touchTag_ = Name(touchTargetTag);
    started_ = true;
}

void DunBlock::OnTriggerEnter(GameObject& other) {
    // A block copied in this frame meets the character before its own start has run.
    if (!started_) Start();
    if (!other.CompareTag(touchTag_)) return;
    GameObject& self = gameObject();
    World& world = self.world();
    // Held as a reference and looked up again for each message, since an earlier message may have
    // destroyed the toucher.
    const ObjectRef toucher = other.ref();
    for (const Types::TouchFunction& f : touchFunctions) {
        if (f.functionName.empty() || f.targetTag.empty()) continue;
        if (f.targetTag == Keys::kTouchTarget) {
            // The toucher receives this block's reference in place of the function's own
            // parameter.
            if (GameObject* target = toucher.Get()) target->SendMessage(Name(f.functionName), Arg(self.ref()));
        } else if (GameObject* target = world.FindWithTag(Name(f.targetTag))) {
            target->SendMessage(Name(f.functionName), Arg(f.functionParameter));
        }
    }
    if (hitAnimation)
        if (auto* animation = self.GetComponent<Animation>()) {
            // Stopping first lets a touch during the clip play it from the beginning.
            animation->Stop();
            animation->Play(hitAnimation->name);
        }
    if (isRemovable) {
        --removeAfterTouches;
        // A count of 3 goes 2, 1, 0 and removes the block on the third touch. A message above may
        // already have destroyed it; the check then prevents a second removal and an extra effect.
        if (removeAfterTouches <= 0 && !self.destroyed()) {
            if (GameObject* effect = deathEffect.Get()) world.Instantiate(*effect, self.position(), Quat(1, 0, 0, 0));
            world.Destroy(self);
        }
    }
    PlayOnTagged(world, soundSourceTag, soundHit);
}

}  // namespace Dunmarra
