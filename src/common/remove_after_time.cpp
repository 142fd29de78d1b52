#include "common/remove_after_time.h"

#include "platform/animation/animation.h"

namespace {

using namespace Platform;

template <class Remover>
void DescribeRemover(ClassBuilder<Remover>& b) {
    b.Field("removeAfterTime", &Remover::removeAfterTime);
    b.Field("removeAnimation", &Remover::removeAnimation);
    b.Field("removeEffect", &Remover::removeEffect);
}

// Waits `delay` (at least until the next frame), plays the farewell clip to its end, leaves the
// effect and destroys the object. The routine belongs to a component of that object, so it ends
// with the object if something else removes it first.
template <class Remover>
Routine RemoveAfter(Remover& r, float delay) {
    if (delay > 0) co_await WaitForSeconds(delay);
    else co_await NextFrame();
    if (r.removeAnimation) {
        if (Animation* animation = r.template GetComponent<Animation>()) animation->Play(r.removeAnimation->name);
        co_await WaitForSeconds(r.removeAnimation->length());
    }
    GameObject& self = r.gameObject();
    if (GameObject* effect = r.removeEffect.Get()) self.world().Instantiate(*effect, self.position(), Quat(1, 0, 0, 0));
    self.world().Destroy(self);
}

// The farewell clip fills the last part of the object's time.
template <class Remover>
void StartRemoval(Remover& r) {
    float delay = r.removeAfterTime;
    if (r.removeAnimation) {
        Animation* animation = r.template GetComponent<Animation>();
        if (!animation) animation = &r.gameObject().template AddComponent<Animation>();
        if (!animation->GetClip(r.removeAnimation->name)) animation->AddClip(r.removeAnimation, r.removeAnimation->name);
        delay -= r.removeAnimation->length();
    }
    r.StartRoutine(RemoveAfter(r, delay), Name("RemoveAfter"));
}

}  // namespace

namespace Vexmoor {

void VexRemoveAfterTime::Describe(Platform::ClassBuilder<VexRemoveAfterTime>& b) { DescribeRemover(b); }
void VexRemoveAfterTime::Start() { StartRemoval(*this); }

}  // namespace Vexmoor

namespace Pelbrook {

void PelRemoveAfterTime::Describe(Platform::ClassBuilder<PelRemoveAfterTime>& b) { DescribeRemover(b); }
void PelRemoveAfterTime::Start() { StartRemoval(*this); }

}  // namespace Pelbrook
