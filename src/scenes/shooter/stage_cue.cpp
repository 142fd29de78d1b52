/*
 * Adds up unscaled time, so a paused or slowed game does not delay the message, and sends it once.
 */
#include "scenes/shooter/stage_cue.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace Scenes {

using namespace Platform;

void StageCue::Update() {
    if (sent_) return;
    clock_ += Time::unscaledDeltaTime();
    if (clock_ < seconds) return;
    // Set before the target is looked up, so a missing controller means no retry.
    sent_ = true;
    if (GameObject* target = controller.Get()) target->SendMessage(message, flag ? Arg(argument != 0) : Arg(argument));
}

}  // namespace Scenes
