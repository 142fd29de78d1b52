/*
 * Evaluates the active Animation components first and the Animators second, so where both write
 * the same property of an object, the Animator's pose is applied last, over the other's.
 */
#include "platform/animation/animation_system.h"

#include "platform/animation/animation.h"
#include "platform/animation/animator.h"

namespace Platform {

void AnimationSystem::AfterUpdate(float dt) {
    World& world = Engine::Current().world();
    world.FindComponents(Animation::StaticClass(), scratch_);
    for (Component* c : scratch_)
        if (c->isActiveAndEnabled()) static_cast<Animation*>(c)->Evaluate(dt);
    world.FindComponents(Animator::StaticClass(), scratch_);
    for (Component* c : scratch_)
        if (c->isActiveAndEnabled()) static_cast<Animator*>(c)->Evaluate(dt);
}

}  // namespace Platform
