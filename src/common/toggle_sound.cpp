#include "common/toggle_sound.h"

#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/storage/settings.h"
#include "platform/storage/stored_values.h"
#include "platform/ui/image.h"

namespace {

Platform::AudioSource* SourceOf(const Platform::ObjectRef& object) {
    Platform::GameObject* o = object.Get();
    return o ? o->GetComponent<Platform::AudioSource>() : nullptr;
}

// A volume read from storage, kept inside 0..1: a damaged or hand-edited value must not drive a
// source beyond full volume or make the switch flip between nonsense values.
float SaneVolume(float stored, float fallback, const std::string& key) {
    if (std::isnan(stored)) {
        Platform::Log::Warning("Stored \"" + key + "\" is not a number; using " + std::to_string(fallback));
        return fallback;
    }
    if (stored < 0 || stored > 1) {
        const float clamped = stored < 0 ? 0.0f : 1.0f;
        Platform::Log::Warning("Stored \"" + key + "\" lies outside 0..1; using " + std::to_string(clamped));
        return clamped;
    }
    return stored;
}

// The switch's image shows the state by its opacity: full at volume 1, half otherwise.
void ShowState(Platform::GameObject& object, float state) {
    if (auto* image = object.GetComponent<Platform::Image>()) {
        Platform::Color c = image->material ? image->material->color : Platform::Color{};
        c.a = state == 1.0f ? 1.0f : 0.5f;
        image->color = c;
    }
}

// The three games' switches differ only in their fields: the shooter's and the coin-chase game's
// look their object up by tag while none is set, the lane game's never does. One implementation
// serves all three.
template <class Switch>
void FindSoundObject(Switch& s) {
    if constexpr (requires { s.soundObjectTag; }) {
        if (s.soundObject || s.soundObjectTag.empty()) return;
        if (Platform::GameObject* tagged = s.gameObject().world().FindWithTag(Platform::Name(s.soundObjectTag)))
            s.soundObject = tagged;
    }
}

template <class Switch>
void SwitchSetSound(Switch& s) {
    FindSoundObject(s);
    Platform::Choice<float>(s.stateSettingKey).Choose(s.currentState);
    ShowState(s.gameObject(), s.currentState);
    if (Platform::AudioSource* source = SourceOf(s.soundObject)) source->volume = s.currentState;
}

template <class Switch>
void SwitchAwake(Switch& s) {
    FindSoundObject(s);
    float fallback = s.currentState;
    if (Platform::AudioSource* source = SourceOf(s.soundObject)) fallback = source->volume;
    if (Platform::Settings::HasKey(s.stateSettingKey))
        s.currentState =
            SaneVolume(Platform::Settings::GetFloat(s.stateSettingKey, fallback), fallback, s.stateSettingKey);
    else
        s.currentState = fallback;
    SwitchSetSound(s);
}

template <class Switch>
void SwitchToggleSound(Switch& s) {
    s.currentState = 1 - s.currentState;
    SwitchSetSound(s);
}

template <class Switch>
void SwitchStartSound(Switch& s) {
    Platform::AudioSource* source = SourceOf(s.soundObject);
    if (!source) return;
    source->Stop();
    source->Play();
}

}  // namespace

namespace Vexmoor {

void VexToggleSound::Awake() { SwitchAwake(*this); }
void VexToggleSound::SetSound() { SwitchSetSound(*this); }
void VexToggleSound::ToggleSound() { SwitchToggleSound(*this); }
void VexToggleSound::StartSound() { SwitchStartSound(*this); }

}  // namespace Vexmoor

namespace Dunmarra {

void DunToggleSound::Awake() { SwitchAwake(*this); }
void DunToggleSound::SetSound() { SwitchSetSound(*this); }
void DunToggleSound::ToggleSound() { SwitchToggleSound(*this); }
void DunToggleSound::StartSound() { SwitchStartSound(*this); }

}  // namespace Dunmarra

namespace Pelbrook::Types {

void PelToggleSound::Awake() { SwitchAwake(*this); }
void PelToggleSound::SetSound() { SwitchSetSound(*this); }
void PelToggleSound::ToggleSound() { SwitchToggleSound(*this); }
void PelToggleSound::StartSound() { SwitchStartSound(*this); }

}  // namespace Pelbrook::Types
