#include "common/toggle_sound.h"

#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/storage/settings.h"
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

}  // namespace

namespace Vexmoor {

void VexToggleSound::FindSoundObject() {
    if (soundObject || soundObjectTag.empty()) return;
    if (Platform::GameObject* tagged = gameObject().world().FindWithTag(Platform::Name(soundObjectTag)))
        soundObject = tagged;
}

void VexToggleSound::Awake() {
    FindSoundObject();
    float fallback = currentState;
    if (soundObject)
        if (Platform::AudioSource* source = SourceOf(soundObject)) fallback = source->volume;
    if (Platform::Settings::HasKey(stateSettingKey))
        currentState = SaneVolume(Platform::Settings::GetFloat(stateSettingKey, fallback), fallback, stateSettingKey);
    else
        currentState = fallback;
    SetSound();
}

void VexToggleSound::SetSound() {
    FindSoundObject();
    Platform::Settings::SetFloat(stateSettingKey, currentState);
    ShowState(gameObject(), currentState);
    if (Platform::AudioSource* source = SourceOf(soundObject)) source->volume = currentState;
}

void VexToggleSound::ToggleSound() {
    currentState = 1 - currentState;
    SetSound();
}

void VexToggleSound::StartSound() {
    Platform::AudioSource* source = SourceOf(soundObject);
    if (!source) return;
    source->Stop();
    source->Play();
}

}  // namespace Vexmoor

namespace Dunmarra {

void DunToggleSound::Awake() {
    float fallback = currentState;
    if (Platform::AudioSource* source = SourceOf(soundObject)) fallback = source->volume;
    if (Platform::Settings::HasKey(stateSettingKey))
        currentState = SaneVolume(Platform::Settings::GetFloat(stateSettingKey, fallback), fallback, stateSettingKey);
    else
        currentState = fallback;
    SetSound();
}

void DunToggleSound::SetSound() {
    Platform::Settings::SetFloat(stateSettingKey, currentState);
    ShowState(gameObject(), currentState);
    if (Platform::AudioSource* source = SourceOf(soundObject)) source->volume = currentState;
}

void DunToggleSound::ToggleSound() {
    currentState = 1 - currentState;
    SetSound();
}

void DunToggleSound::StartSound() {
    Platform::AudioSource* source = SourceOf(soundObject);
    if (!source) return;
    source->Stop();
    source->Play();
}

}  // namespace Dunmarra

namespace Pelbrook::Types {

void PelToggleSound::FindSoundObject() {
    if (soundObject || soundObjectTag.empty()) return;
    if (Platform::GameObject* tagged = gameObject().world().FindWithTag(Platform::Name(soundObjectTag)))
        soundObject = tagged;
}

void PelToggleSound::Awake() {
    FindSoundObject();
    float fallback = currentState;
    if (soundObject)
        if (Platform::AudioSource* source = SourceOf(soundObject)) fallback = source->volume;
    if (Platform::Settings::HasKey(stateSettingKey))
        currentState = SaneVolume(Platform::Settings::GetFloat(stateSettingKey, fallback), fallback, stateSettingKey);
    else
        currentState = fallback;
    SetSound();
}

void PelToggleSound::SetSound() {
    FindSoundObject();
    Platform::Settings::SetFloat(stateSettingKey, currentState);
    ShowState(gameObject(), currentState);
    if (Platform::AudioSource* source = SourceOf(soundObject)) source->volume = currentState;
}

void PelToggleSound::ToggleSound() {
    currentState = 1 - currentState;
    SetSound();
}

void PelToggleSound::StartSound() {
    Platform::AudioSource* source = SourceOf(soundObject);
    if (!source) return;
    source->Stop();
    source->Play();
}

}  // namespace Pelbrook::Types
