// The coin-chase game's short-lived effects, as templates that remove themselves: pick-up bursts
// with a "+N" facing the camera, the pop of a critter (which shakes the camera), the character's
// feathers when caught, and the two scene components behind them.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Platform {
class AudioClip;
class TextMesh;
}  // namespace Platform

namespace Scenes {

// Writes "+N" into its text at start: the item's value times the running game's multiplier.
class ScorePopup : public Platform::Component {
    POCKET_COMPONENT(ScorePopup)
public:
    int value = 10;
    Platform::Ref<Platform::TextMesh> label;

    void Start() override;

    static void Describe(Platform::ClassBuilder<ScorePopup>& b) {
        b.Field("value", &ScorePopup::value);
        b.Field("label", &ScorePopup::label);
    }
};

// Shakes the camera once, at start.
class GardenShakeOnStart : public Platform::Component {
    POCKET_COMPONENT(GardenShakeOnStart)
public:
    void Start() override;

    static void Describe(Platform::ClassBuilder<GardenShakeOnStart>&) {}
};

namespace GardenEffects {

// A burst of `count` sparks of `color`; with `sound`, it plays where it appears.
Platform::GameObject& Burst(Platform::World& world, const char* name, Platform::Color color, int count, float speed,
                            float size, Platform::AudioClip* sound = nullptr);
// A pick-up: a burst and, for a score, a "+value" rising towards the camera (`value` 0: none).
Platform::GameObject& Pickup(Platform::World& world, const char* name, Platform::Color color, int value);
// A critter's pop: sparks of its colours, a sound and a camera shake.
Platform::GameObject& Pop(Platform::World& world, const char* name, Platform::Color color, Platform::AudioClip* sound);

}  // namespace GardenEffects
}  // namespace Scenes
