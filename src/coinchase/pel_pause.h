// A stand-alone pause: stops game time (at the scene's start, when asked) and lets it run again
// at the scale it had. A pause while game time already stands still keeps the recorded scale, so
// a second pause, or a scene that starts paused because it was restarted from a pause, resumes to
// running time and not to the standstill.
#pragma once

#include "platform/core/component.h"

namespace Pelbrook {

class PelPause : public Platform::Component {
    POCKET_COMPONENT(PelPause)
public:
    float prevTimeScale = 1;  // the scale Resume returns to
    bool pauseOnStart = true;

    // Records the running time scale (not a standstill) and sets the scale to 0.
    void Pause();
    // Sets the time scale back to the recorded one.
    void Resume();

    void Start() override;

    static void Describe(Platform::ClassBuilder<PelPause>& b) {
        b.Field("prevTimeScale", &PelPause::prevTimeScale);
        b.Field("pauseOnStart", &PelPause::pauseOnStart);
        b.Op("Pause", &PelPause::Pause);
        b.Op("Resume", &PelPause::Resume);
    }
};

}  // namespace Pelbrook
