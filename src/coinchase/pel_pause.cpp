/*
 * Switches the global time scale between 0 and the recorded one: pausing twice at 0.5 still
 * resumes at 0.5.
 */
#include "coinchase/pel_pause.h"

#include "platform/core/time.h"

namespace Pelbrook {

using Platform::Time;

void PelPause::Start() {
    if (pauseOnStart) Pause();
}

void PelPause::Pause() {
    if (Time::timeScale() != 0) prevTimeScale = Time::timeScale();
    Time::SetTimeScale(0);
}

void PelPause::Resume() { Time::SetTimeScale(prevTimeScale); }

}  // namespace Pelbrook
