// Sound switches behind the menus' sound buttons: turn one audio source's volume between a value
// and its complement (full and silent from the start), show the state by the button image's
// opacity, and keep the volume in stored settings under a key every game's switch shares, so
// the state chosen in one scene holds in every other one and after a restart.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace Vexmoor {

// The shooter's sound switch.
class VexToggleSound : public Platform::Component {
    POCKET_COMPONENT(VexToggleSound)
public:
    std::string soundObjectTag = "Sound";
    Platform::ObjectRef soundObject;
    std::string stateSettingKey = "SoundVolume";
    float currentState = 1.0f;  // the switched volume, 0..1

    // Finds the switched object, takes the stored volume (else the source's own) and applies it.
    void Awake() override;

    // Stores, shows and applies `currentState`.
    void SetSound();
    // Flips `currentState` to its complement, then SetSound.
    void ToggleSound();
    // Starts the switched audio source from its beginning.
    void StartSound();

    static void Describe(Platform::ClassBuilder<VexToggleSound>& b) {
        b.Field("soundObjectTag", &VexToggleSound::soundObjectTag);
        b.Field("soundObject", &VexToggleSound::soundObject);
        b.Field("stateSettingKey", &VexToggleSound::stateSettingKey);
        b.Field("currentState", &VexToggleSound::currentState);
        b.Op("SetSound", &VexToggleSound::SetSound);
        b.Op("ToggleSound", &VexToggleSound::ToggleSound);
        b.Op("StartSound", &VexToggleSound::StartSound);
    }
};

}  // namespace Vexmoor

namespace Dunmarra {

// The lane game's sound switch: it never looks its switched object up by tag; only the scene's
// author sets `soundObject`.
class DunToggleSound : public Platform::Component {
    POCKET_COMPONENT(DunToggleSound)
public:
    Platform::ObjectRef soundObject;
    std::string stateSettingKey = "SoundVolume";
    float currentState = 1.0f;

    // Takes the stored volume (else the source's own) and applies it.
    void Awake() override;

    void SetSound();
    void ToggleSound();
    void StartSound();

    static void Describe(Platform::ClassBuilder<DunToggleSound>& b) {
        b.Field("soundObject", &DunToggleSound::soundObject);
        b.Field("stateSettingKey", &DunToggleSound::stateSettingKey);
        b.Field("currentState", &DunToggleSound::currentState);
        b.Op("SetSound", &DunToggleSound::SetSound);
        b.Op("ToggleSound", &DunToggleSound::ToggleSound);
        b.Op("StartSound", &DunToggleSound::StartSound);
    }
};

}  // namespace Dunmarra

namespace Pelbrook::Types {

// The coin-chase game's sound switch; it behaves as the shooter's, on the object tagged
// "GameController" unless told otherwise.
class PelToggleSound : public Platform::Component {
    POCKET_COMPONENT(PelToggleSound)
public:
    std::string soundObjectTag = "GameController";
    Platform::ObjectRef soundObject;
    std::string stateSettingKey = "SoundVolume";
    float currentState = 1.0f;

    // Finds the switched object, takes the stored volume (else the source's own) and applies it.
    void Awake() override;

    void SetSound();
    void ToggleSound();
    void StartSound();

    static void Describe(Platform::ClassBuilder<PelToggleSound>& b) {
        b.Field("soundObjectTag", &PelToggleSound::soundObjectTag);
        b.Field("soundObject", &PelToggleSound::soundObject);
        b.Field("stateSettingKey", &PelToggleSound::stateSettingKey);
        b.Field("currentState", &PelToggleSound::currentState);
        b.Op("SetSound", &PelToggleSound::SetSound);
        b.Op("ToggleSound", &PelToggleSound::ToggleSound);
        b.Op("StartSound", &PelToggleSound::StartSound);
    }
};

}  // namespace Pelbrook::Types
