/*
 * Chains clips on the object's Animation through routines that wait out a clip's length.
 * IntroAnimation plays the first clip, then the idle one, and starts RandomAnimation if the list
 * has entries; that routine pauses, plays one drawn clip and starts itself anew. Clips are played
 * by name, so they are registered with the Animation under their own names.
 */
#include "coinchase/pel_idle_animation.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"

namespace Pelbrook {

using namespace Platform;

namespace {
void RegisterClip(Animation* animation, AnimationClip* clip) {
    if (animation && clip && !animation->GetClip(clip->name)) animation->AddClip(clip, clip->name);
}
// A wait in seconds that is a real, non-negative time.
float SaneWait(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f; }
}  // namespace

void PelIdleAnimation::Start() {
    StartRoutine(IntroAnimation(), Name("IntroAnimation"));
    Animation* animation = GetComponent<Animation>();
    RegisterClip(animation, firstAnimation);
    RegisterClip(animation, idleAnimation);
}

Routine PelIdleAnimation::IntroAnimation() {
    Animation* animation = GetComponent<Animation>();
    if (!animation) co_return;
    if (firstAnimation) animation->Play(firstAnimation->name);
    co_await WaitForSeconds(firstAnimation ? SaneWait(firstAnimation->length()) : 0.0f);
    // Looked up again because the component may have gone during the wait.
    animation = GetComponent<Animation>();
    if (!animation) co_return;
    if (idleAnimation) animation->Play(idleAnimation->name);
    if (!randomAnimations.empty()) StartRoutine(RandomAnimation(), Name("RandomAnimation"));
}

Routine PelIdleAnimation::RandomAnimation() {
    if (!GetComponent<Animation>()) co_return;
    // The two delays may be entered in either order: (10, 3) draws from 3 to 10 just as (3, 10)
    // does.
    const float least = std::min(randomAnimationDelay.x, randomAnimationDelay.y);
    const float most = std::max(randomAnimationDelay.x, randomAnimationDelay.y);
    animationDelay = Random::Range(least, most);
    // A pause of no time would start a clip every frame; one frame is the least.
    co_await WaitForSeconds(SaneWait(animationDelay));
    if (!randomAnimations.empty()) {
        AnimationClip* clip = randomAnimations[std::size_t(Random::Range(0, int(randomAnimations.size())))];
        Animation* animation = GetComponent<Animation>();
        if (clip && animation) {
            RegisterClip(animation, clip);
            animation->Play(clip->name);
            co_await WaitForSeconds(SaneWait(clip->length()));
        }
    }
    // Reached even when the list was empty or the drawn clip null, so the chain goes on; it stops
    // when the next run finds no Animation.
    StartRoutine(RandomAnimation(), Name("RandomAnimation"));
}

}  // namespace Pelbrook
