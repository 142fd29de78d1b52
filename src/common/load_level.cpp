/*
 * Loads a scene, reloads the running one or opens an address for three games. The Vexmoor and
 * Pelbrook versions send each request through Request, which starts a waiting routine by name and
 * then adds the effect and sound; the Dunmarra version acts inside the call. Vexmoor polls an
 * unscaled clock against one shared time stamp, while Pelbrook gives each routine its own wait in
 * game time.
 */
#include "common/load_level.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/device/application.h"

namespace Vexmoor {

using Platform::Time;

void VexLoadLevel::Start() {
    if (soundSource) return;
    if (Platform::GameObject* tagged = gameObject().world().FindWithTag(Platform::Name(soundSourceTag)))
        soundSource = tagged;
}

void VexLoadLevel::LoadURL() { Request("ExecuteLoadURL"); }
void VexLoadLevel::LoadLevel() { Request("ExecuteLoadLevel"); }
void VexLoadLevel::RestartLevel() { Request("ExecuteRestartLevel"); }

void VexLoadLevel::Request(const char* routine) {
    // Stamped before the routine starts, since the routine compares against it at once. A later
    // request moves the stamp for those still waiting: with a delay of 1, requests at 10 and 10.5
    // both fall due at 11.5.
    delayTime = float(Time::unscaledTime());
    // A delay of 0 loads inside this call, before the effect and the sound below.
    StartRoutine(Platform::Name(routine));
    // Every request makes another copy of the effect, even while an earlier one is waiting.
    if (Platform::GameObject* effect = transitionEffect.Get()) gameObject().world().Instantiate(*effect);
    if (!soundLoad) return;
    if (Platform::GameObject* source = soundSource.Get())
        if (auto* audio = source->GetComponent<Platform::AudioSource>()) audio->PlayOneShot(soundLoad);
}

Platform::Routine VexLoadLevel::ExecuteLoadURL() {
    // Tested after physics steps, which stand still at time scale 0.
    while (Waiting(Time::realtimeSinceStartup())) co_await Platform::NextPhysicsStep();
    Time::SetTimeScale(1);
    Platform::Application::OpenURL(urlName);
}

Platform::Routine VexLoadLevel::ExecuteLoadLevel() {
    while (Waiting(Time::unscaledTime())) co_await Platform::EndOfFrame();
    // Set only after the wait, so a paused game stays still until the load and the next scene does
    // not begin with time stopped.
    Time::SetTimeScale(1);
    Platform::SceneManager::LoadScene(levelName);
}

Platform::Routine VexLoadLevel::ExecuteRestartLevel() {
    while (Waiting(Time::unscaledTime())) co_await Platform::EndOfFrame();
    Time::SetTimeScale(1);
    // The name is read after the wait, so the scene active at that moment is the one loaded.
    Platform::SceneManager::LoadScene(Platform::SceneManager::ActiveSceneName());
}

}  // namespace Vexmoor

namespace Dunmarra {

void DunLoadLevel::LoadURL(std::string urlName) { Platform::Application::OpenURL(urlName); }

void DunLoadLevel::LoadLevel(std::string levelName) { Platform::SceneManager::LoadScene(levelName); }

void DunLoadLevel::RestartLevel() {
    Platform::SceneManager::LoadScene(Platform::SceneManager::ActiveSceneName());
}

}  // namespace Dunmarra

namespace Pelbrook {

using Platform::Time;

void PelLoadLevel::Start() {
    if (soundSource) return;
    if (Platform::GameObject* tagged = gameObject().world().FindWithTag(Platform::Name(soundSourceTag)))
        soundSource = tagged;
}

void PelLoadLevel::LoadURL() { Request("ExecuteLoadURL"); }
void PelLoadLevel::LoadLevel() { Request("ExecuteLoadLevel"); }
void PelLoadLevel::RestartLevel() { Request("ExecuteRestartLevel"); }

void PelLoadLevel::Request(const char* routine) {
    // The routine name must match an operation registered in Describe.
    StartRoutine(Platform::Name(routine));
    if (Platform::GameObject* effect = transitionEffect.Get()) gameObject().world().Instantiate(*effect);
    if (!soundLoad) return;
    if (Platform::GameObject* source = soundSource.Get())
        if (auto* audio = source->GetComponent<Platform::AudioSource>()) audio->PlayOneShot(soundLoad);
}

Platform::Routine PelLoadLevel::Delay() {
    // Must come before the wait, which counts game time and would not end at time scale 0.
    Time::SetTimeScale(1);
    // A negative delay counts as 0. Requests do not move each other: with a delay of 1, those made
    // at 10 and 10.5 fall due at 11 and 11.5, at normal speed.
    co_await Platform::WaitForSeconds(loadDelay > 0 ? loadDelay : 0.0f);
}

Platform::Routine PelLoadLevel::ExecuteLoadURL() {
    co_await Delay();
    Platform::Application::OpenURL(urlName);
}

Platform::Routine PelLoadLevel::ExecuteLoadLevel() {
    co_await Delay();
    Platform::SceneManager::LoadScene(levelName);
}

Platform::Routine PelLoadLevel::ExecuteRestartLevel() {
    co_await Delay();
    Platform::SceneManager::LoadScene(Platform::SceneManager::ActiveSceneName());
}

}  // namespace Pelbrook
