/*
 * Steps a clip by hand on the real-time clock. PlayAnimation rewinds animationTime and raises
 * isAnimating; Update then writes that time into the clip's state, samples the pose and adds the
 * real time gone by, until the clip's length is reached. Both reach the Animation through
 * animationObject, which Awake fills in.
 */
#include "coinchase/pel_animate_ui.h"

#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state.h"
#include "platform/core/time.h"

namespace Pelbrook {

using namespace Platform;

void PelAnimateUI::Describe(ClassBuilder<PelAnimateUI>& b) {
    b.Field("currentTime", &PelAnimateUI::currentTime);
    b.Field("previousTime", &PelAnimateUI::previousTime);
    b.Field("deltaTime", &PelAnimateUI::deltaTime);
    b.Field("introAnimation", &PelAnimateUI::introAnimation);
    b.Field("animationObject", &PelAnimateUI::animationObject);
    b.Field("animationTime", &PelAnimateUI::animationTime);
    b.Field("isAnimating", &PelAnimateUI::isAnimating);
    b.Field("playOnEnabled", &PelAnimateUI::playOnEnabled);
    b.Op("PlayAnimation", &PelAnimateUI::PlayAnimation);
}

namespace {
float RealNow() { return float(Time::realtimeSinceStartup()); }
}  // namespace

void PelAnimateUI::Awake() {
    currentTime = previousTime = RealNow();
    animationObject = GetComponent<Animation>();
}

void PelAnimateUI::OnEnable() {
    if (playOnEnabled) PlayAnimation();
}

void PelAnimateUI::PlayAnimation() {
    if (!introAnimation) return;
    animationTime = 0;
    // The clock restarts too, so time spent hidden or idle is not counted in the first step, which
    // would skip the clip's opening.
    currentTime = previousTime = RealNow();
    isAnimating = true;
    if (Animation* animation = animationObject.Get()) animation->Play();
}

void PelAnimateUI::Update() {
    if (!introAnimation || !isAnimating) return;
    Animation* animation = animationObject.Get();
    if (!animation || !animation->clip) {
        isAnimating = false;  // nothing to sample: the element shows as it is
        return;
    }
    const float now = RealNow();
    deltaTime = now - previousTime;
    currentTime = previousTime = now;
    AnimationState* state = animation->GetState(introAnimation->name);
    if (state) state->time = animationTime;
    animation->Sample();
    animationTime += deltaTime;
    const float length = animation->clip->length();
    // With a length of 0.5, a time of 0.49 plus a step of 0.03 gives 0.52; the state is then set
    // back to 0.5 and sampled again, so the element rests on the end pose.
    if (animationTime >= length) {
        if (state) state->time = length;
        animation->Sample();
        isAnimating = false;
    }
}

}  // namespace Pelbrook
