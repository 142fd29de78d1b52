#include "common/remove_after_time.h"

#include "platform/animation/animation.h"

namespace Vexmoor {

using namespace Platform;

void VexRemoveAfterTime::Describe(ClassBuilder<VexRemoveAfterTime>& b) {
    b.Field("removeAfterTime", &VexRemoveAfterTime::removeAfterTime);
    b.Field("removeAnimation", &VexRemoveAfterTime::removeAnimation);
    b.Field("removeEffect", &VexRemoveAfterTime::removeEffect);
}

void VexRemoveAfterTime::Start() {
    float delay = removeAfterTime;
    if (removeAnimation) {
        Animation* animation = GetComponent<Animation>();
        if (!animation) animation = &gameObject().AddComponent<Animation>();
        if (!animation->GetClip(removeAnimation->name)) animation->AddClip(removeAnimation, removeAnimation->name);
        delay -= removeAnimation->length();
    }
    StartRoutine(RemoveAfter(delay), Name("RemoveAfter"));
}

Routine VexRemoveAfterTime::RemoveAfter(float delay) {
    if (delay > 0) co_await WaitForSeconds(delay);
    else co_await NextFrame();
    if (removeAnimation) {
        if (Animation* animation = GetComponent<Animation>()) animation->Play(removeAnimation->name);
        co_await WaitForSeconds(removeAnimation->length());
    }
    if (removeEffect) gameObject().world().Instantiate(*removeEffect, gameObject().position(), Quat(1, 0, 0, 0));
    gameObject().world().Destroy(gameObject());
}

}  // namespace Vexmoor
