/*
 * Counts frames and game time, and hands each frame to its feeds in a fixed order around the
 * engine's step. NextStep only looks ahead; Run moves the count on, so NextStep must be asked
 * first.
 */
#include "app/frame_runner.h"

#include "app/autoplay_driver.h"
#include "app/script_player.h"
#include "app/session_recorder.h"
#include "platform/core/engine.h"

namespace App {

float FrameRunner::NextStep(float otherwise) {
    if (!feeds_.script) return otherwise;
    // frames_ counts frames already begun, so the coming one is one higher: frame 1 before the
    // first Run.
    return feeds_.script->StepOf(frames_ + 1).value_or(otherwise);
}

void FrameRunner::Run(float dt) {
    ++frames_;
    elapsed_ += double(dt);
    if (feeds_.script) feeds_.script->FeedUntil(frames_, elapsed_, engine_, input_);
    if (feeds_.bot) {
        feeds_.bot->Follow(engine_.activeScene());
        feeds_.bot->BeforeFrame(input_, dt);
    }
    if (feeds_.recorder) feeds_.recorder->BeforeFrame();
    engine_.Step(dt);
    if (feeds_.recorder) feeds_.recorder->AfterFrame(dt);
}

}  // namespace App
