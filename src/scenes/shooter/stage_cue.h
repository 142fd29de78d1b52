// Sends the stage's controller one message after a few seconds of play: `--param show=pause`,
// `show=gameover` or `show=victory` bring a stage's pause or end screen up by themselves, so a
// screenshot run can capture it.
#pragma once

#include "platform/core/arg.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/name.h"

namespace Scenes {

class StageCue : public Platform::Component {
    POCKET_COMPONENT(StageCue)
public:
    Platform::ObjectRef controller;
    Platform::Name message;
    float argument = 0;  // the message's number (a bool for Pause: non-zero is true)
    bool flag = false;   // send the argument as a bool
    float seconds = 3;   // of play before the message

    void Update() override;

    static void Describe(Platform::ClassBuilder<StageCue>& b) {
        b.Field("controller", &StageCue::controller);
        b.Field("message", &StageCue::message);
        b.Field("argument", &StageCue::argument);
        b.Field("flag", &StageCue::flag);
        b.Field("seconds", &StageCue::seconds);
    }

private:
    float clock_ = 0;
    bool sent_ = false;
};

}  // namespace Scenes
