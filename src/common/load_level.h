// Delayed scene loading behind menu and end-of-game buttons: load a named scene, reload the
// running one, or open a web address, after a short delay during which a transition effect shows
// and a sound plays, so that the button's feedback is seen and heard before the screen changes.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace Platform {
class AudioClip;
}

namespace Vexmoor {

// The shooter's copy. It waits in unscaled time, so a paused screen stays paused until the
// moment the scene changes; each request moves the one shared `delayTime`.
class VexLoadLevel : public Platform::Component {
    POCKET_COMPONENT(VexLoadLevel)
public:
    float loadDelay = 1.0f;
    float delayTime = 0;  // unscaled time of the last request
    std::string urlName;
    std::string levelName;
    Platform::ObjectRef transitionEffect;
    Platform::AudioClip* soundLoad = nullptr;
    std::string soundSourceTag = "GameController";
    Platform::ObjectRef soundSource;

    // Finds `soundSource` by `soundSourceTag` when the author left it unset.
    void Start() override;

    // Opens `urlName` once `loadDelay` has passed.
    void LoadURL();
    // Loads `levelName` once `loadDelay` has passed.
    void LoadLevel();
    // Reloads the running scene once `loadDelay` has passed.
    void RestartLevel();

    // The waits behind the three requests, started by name.
    Platform::Routine ExecuteLoadURL();
    Platform::Routine ExecuteLoadLevel();
    Platform::Routine ExecuteRestartLevel();

    static void Describe(Platform::ClassBuilder<VexLoadLevel>& b) {
        b.Field("loadDelay", &VexLoadLevel::loadDelay);
        b.Field("delayTime", &VexLoadLevel::delayTime);
        b.Field("urlName", &VexLoadLevel::urlName);
        b.Field("levelName", &VexLoadLevel::levelName);
        b.Field("transitionEffect", &VexLoadLevel::transitionEffect);
        b.Field("soundLoad", &VexLoadLevel::soundLoad);
        b.Field("soundSourceTag", &VexLoadLevel::soundSourceTag);
        b.Field("soundSource", &VexLoadLevel::soundSource);
        b.Op("LoadURL", &VexLoadLevel::LoadURL);
        b.Op("LoadLevel", &VexLoadLevel::LoadLevel);
        b.Op("RestartLevel", &VexLoadLevel::RestartLevel);
        b.Op("ExecuteLoadURL", &VexLoadLevel::ExecuteLoadURL);
        b.Op("ExecuteLoadLevel", &VexLoadLevel::ExecuteLoadLevel);
        b.Op("ExecuteRestartLevel", &VexLoadLevel::ExecuteRestartLevel);
    }

private:
    // The steps every request shares: stamp the time, start `routine`, show the effect, play the sound.
    void Request(const char* routine);
    // Compared as floats, like `delayTime` itself, so that a delay of 0 never waits.
    bool Waiting(double now) const { return delayTime + loadDelay > float(now); }
};

}  // namespace Vexmoor

namespace Dunmarra {

// The lane game's copy: it acts at once, with no delay, effect or sound, and leaves the time
// scale alone.
class DunLoadLevel : public Platform::Component {
    POCKET_COMPONENT(DunLoadLevel)
public:
    // Opens the given web address.
    void LoadURL(std::string urlName);
    // Loads the given scene (the platform reports a name that is no scene).
    void LoadLevel(std::string levelName);
    // Loads the running scene again.
    void RestartLevel();

    static void Describe(Platform::ClassBuilder<DunLoadLevel>& b) {
        b.Op("LoadURL", &DunLoadLevel::LoadURL);
        b.Op("LoadLevel", &DunLoadLevel::LoadLevel);
        b.Op("RestartLevel", &DunLoadLevel::RestartLevel);
    }
};

}  // namespace Dunmarra

namespace Pelbrook {

// The coin-chase game's copy. A request lets game time run again at once and waits its delay in
// game time, so a paused screen comes back to life while the transition shows; each request
// waits on its own.
class PelLoadLevel : public Platform::Component {
    POCKET_COMPONENT(PelLoadLevel)
public:
    float loadDelay = 1.0f;
    std::string urlName;
    std::string levelName;
    Platform::ObjectRef transitionEffect;
    Platform::AudioClip* soundLoad = nullptr;
    std::string soundSourceTag = "GameController";
    Platform::ObjectRef soundSource;

    // Finds `soundSource` by `soundSourceTag` when the author left it unset.
    void Start() override;

    // Opens `urlName` after `loadDelay`.
    void LoadURL();
    // Loads `levelName` after `loadDelay`.
    void LoadLevel();
    // Reloads the running scene after `loadDelay`.
    void RestartLevel();

    // The waits behind the three requests, started by name.
    Platform::Routine ExecuteLoadURL();
    Platform::Routine ExecuteLoadLevel();
    Platform::Routine ExecuteRestartLevel();

    static void Describe(Platform::ClassBuilder<PelLoadLevel>& b) {
        b.Field("loadDelay", &PelLoadLevel::loadDelay);
        b.Field("urlName", &PelLoadLevel::urlName);
        b.Field("levelName", &PelLoadLevel::levelName);
        b.Field("transitionEffect", &PelLoadLevel::transitionEffect);
        b.Field("soundLoad", &PelLoadLevel::soundLoad);
        b.Field("soundSourceTag", &PelLoadLevel::soundSourceTag);
        b.Field("soundSource", &PelLoadLevel::soundSource);
        b.Op("LoadURL", &PelLoadLevel::LoadURL);
        b.Op("LoadLevel", &PelLoadLevel::LoadLevel);
        b.Op("RestartLevel", &PelLoadLevel::RestartLevel);
        b.Op("ExecuteLoadURL", &PelLoadLevel::ExecuteLoadURL);
        b.Op("ExecuteLoadLevel", &PelLoadLevel::ExecuteLoadLevel);
        b.Op("ExecuteRestartLevel", &PelLoadLevel::ExecuteRestartLevel);
    }

private:
    // The steps every request shares: start `routine`, show the effect, play the sound.
    void Request(const char* routine);
    // Game time to run and the delay, in the order every routine begins with.
    Platform::Routine Delay();
};

}  // namespace Pelbrook
