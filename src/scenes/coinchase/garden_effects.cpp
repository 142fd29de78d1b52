/*
 * Assembles effect templates in layers and defines the two components that act when an effect
 * starts. Burst makes the root with its sparks, optional sound and removal timer, and Pickup and
 * Pop extend that root with children and components of their own. Whatever they add therefore
 * shares the timer of one second. The score text and the camera shake wait for Start, because they
 * depend on the running game.
 */
#include "scenes/coinchase/garden_effects.h"

#include <string>

#include "coinchase/coinchase_keys.h"
#include "coinchase/controller/pel_game_controller.h"
#include "common/look_at.h"
#include "common/remove_after_time.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"
#include "scenes/coinchase/garden_clips.h"

namespace Scenes {

using namespace Platform;

void ScorePopup::Start() {
    float multiplier = 1;
    // The multiplier is read once, as the popup starts, so later changes don't alter a number
    // already showing. Without a controller it stays 1; a value of 10 with a multiplier of 2 shows
    // 20.
    if (const Pelbrook::PelGameController* controller = Pelbrook::PelGameController::instance.Get())
        multiplier = controller->scoreMultiplier;
    if (TextMesh* text = label.Get()) text->text = "+" + FormatFloat(float(value) * multiplier);
}

void GardenShakeOnStart::Start() {
    static const Name shake("StartShake");
    // With no tagged camera nothing happens, and a camera that doesn't handle the message is
    // accepted too.
    if (GameObject* camera = gameObject().world().FindWithTag(Name(Pelbrook::Keys::kMainCameraTag)))
        camera->SendMessage(shake, Arg(), SendMode::DontRequireReceiver);
}

namespace GardenEffects {

namespace {

void RemoveAfter(GameObject& object, float seconds) {
    object.AddComponent<Pelbrook::PelRemoveAfterTime>([&](Pelbrook::PelRemoveAfterTime& r) { r.removeAfterTime = seconds; });
}

void Sparks(GameObject& object, Color color, int count, float speed, float size) {
    object.AddComponent<ParticleSystem>([&](ParticleSystem& p) {
        p.looping = false;
        p.duration = 0.2f;
        // No steady stream: the sparks come from the single burst entry below.
        p.rateOverTime = 0;
        p.bursts = {ParticleBurst{0, count, 1, 0.01f}};
        p.startLifetime = ParticleRange(0.3f, 0.6f);
        // The slowest spark has 40% of the given speed, so 4.5 gives 1.8 to 4.5. Sizes spread the
        // same way from 60%.
        p.startSpeed = ParticleRange(speed * 0.4f, speed);
        p.startSize = ParticleRange(size * 0.6f, size);
        p.startColor = color;
        p.gravityModifier = 0.5f;
        p.shape = ParticleShape::Sphere;
        p.shapeRadius = 0.2f;
        p.simulationSpace = ParticleSpace::World;
        p.colorOverLifetime = true;
        p.colorOverLifetimeEnd = Color{1, 1, 1, 0};
        p.sizeOverLifetimeEnd = 0.3f;
    });
}

}  // namespace

GameObject& Burst(World& world, const char* name, Color color, int count, float speed, float size, AudioClip* sound) {
    GameObject& burst = world.CreateTemplate(name);
    GameObject& sparks = world.CreateObject("Sparks", &burst);
    sparks.SetLocalPosition(Vec3(0, 0.5f, 0));
    Sparks(sparks, color, count, speed, size);
    if (sound)
        burst.AddComponent<AudioSource>([&](AudioSource& a) {
            a.clip = sound;
            a.playOnAwake = true;
        });
    // One second outlasts both the sparks, which live at most 0.6 s, and the 0.9 s PopupRise clip.
    // A longer clip would be cut off.
    RemoveAfter(burst, 1.0f);
    return burst;
}

GameObject& Pickup(World& world, const char* name, Color color, int value) {
    GameObject& pickup = Burst(world, name, color, 18, 4.5f, 0.2f);
    // A pick-up without a score stays a plain burst, with no text and no ScorePopup.
    if (value <= 0) return pickup;
    GameObject& popup = world.CreateObject("Popup", &pickup);
    // PopupRise addresses its tracks to a child called "Text", so this name has to match. The clip
    // moves the child while PelLookAt turns the parent, and neither overwrites the other.
    GameObject& text = world.CreateObject(Pelbrook::Keys::kLabelChild, &popup);
    TextMesh& mesh = text.AddComponent<TextMesh>([&](TextMesh& t) {
        t.color = color;
        t.characterSize = 0.5f;
        t.fontSize = 13;
    });
    // A text reads from the side its forward points away from: turned away, it faces the camera.
    popup.AddComponent<Pelbrook::PelLookAt>([](Pelbrook::PelLookAt& l) { l.lookAwayFromTarget = true; });
    popup.AddComponent<Animation>([](Animation& a) { a.clip = &GardenClips::PopupRise(); });
    pickup.AddComponent<ScorePopup>([&](ScorePopup& p) {
        p.value = value;
        p.label = &mesh;
    });
    return pickup;
}

GameObject& Pop(World& world, const char* name, Color color, AudioClip* sound) {
    GameObject& pop = Burst(world, name, color, 30, 6, 0.28f, sound);
    GameObject& flash = world.CreateObject("Flash", &pop);
    flash.SetLocalPosition(Vec3(0, 0.5f, 0));
    // A second, pale burst at the same height: fewer sparks, slower but larger than the coloured
    // ones. As a child of the root it goes when the root is removed.
    Sparks(flash, Color{1, 1, 0.85f, 1}, 12, 3, 0.45f);
    pop.AddComponent<GardenShakeOnStart>();
    return pop;
}

}  // namespace GardenEffects
}  // namespace Scenes
