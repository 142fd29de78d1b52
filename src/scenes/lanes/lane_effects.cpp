/*
 * Assembles the lane game's effects from a few shared pieces: a one-off particle burst, a sound, a
 * shake of the view and a timed removal. Dust hangs on the character and lasts as long as it does;
 * the others are templates whose copies play by themselves and then go. Each removal time has to
 * outlast the effect's longest particle or clip, or the effect would vanish while still visible.
 */
#include "scenes/lanes/lane_effects.h"

#include <string>

#include "lanes/dun_removal.h"
#include "platform/animation/animation.h"
#include "common/play_sound.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"
#include "scenes/lanes/lane_camera.h"
#include "scenes/lanes/lane_clips.h"
#include "scenes/lanes/lane_models.h"
#include "scenes/shooter/shooter_models.h"

namespace Scenes::LaneEffects {

using namespace Platform;

namespace {
void RemoveAfter(GameObject& object, float seconds) {
    object.AddComponent<Dunmarra::DunRemoveAfter>([&](Dunmarra::DunRemoveAfter& r) { r.removeAfter = seconds; });
}

// Everything comes from one burst at time 0, as the steady rate is zero. `speed` and `size` are
// upper limits: a speed of 4 gives particles between 1.6 and 4, a size of 0.3 between 0.18 and
// 0.3. Callers adjust the returned system for their own look.
ParticleSystem& Burst(GameObject& object, Color color, int count, float speed, float size, float gravity) {
    return object.AddComponent<ParticleSystem>([&](ParticleSystem& p) {
        p.looping = false;
        p.duration = 0.2f;
        p.rateOverTime = 0;
        p.bursts = {ParticleBurst{0, count, 1, 0.01f}};
        p.startLifetime = ParticleRange(0.35f, 0.7f);
        p.startSpeed = ParticleRange(speed * 0.4f, speed);
        p.startSize = ParticleRange(size * 0.6f, size);
        p.startColor = color;
        p.gravityModifier = gravity;
        p.shape = ParticleShape::Hemisphere;
        p.shapeRadius = 0.2f;
        // In world space the particles stay where they were thrown, even when the object they came
        // from moves on, as the character does after its dust.
        p.simulationSpace = ParticleSpace::World;
        p.colorOverLifetime = true;
        p.colorOverLifetimeEnd = Color{1, 1, 1, 0};
        p.sizeOverLifetimeEnd = 0.4f;
    });
}

// The sound plays on the controller's source, so the sound switch and the slow motion reach it.
void Sound(GameObject& object, AudioClip* clip) {
    // A missing clip leaves the effect silent but otherwise complete.
    if (!clip) return;
    object.AddComponent<Dunmarra::DunPlaySound>([&](Dunmarra::DunPlaySound& p) { p.audioList = {clip}; });
}

void Shake(GameObject& object, float strength) {
    object.AddComponent<ShakeOnStart>([&](ShakeOnStart& s) { s.strength = strength; });
}

GameObject& Upright(World& world, const char* name) {
    GameObject& effect = world.CreateTemplate(name);
    // Effects are copied at the character's rotation; particles rise from its feet either way.
    effect.SetLocalEulerAngles(Vec3(-90, 0, 0));
    return effect;
}
}  // namespace

ParticleSystem& Dust(GameObject& character, Color color) {
    GameObject& dust = character.world().CreateObject("Dust", &character);
    dust.SetLocalEulerAngles(Vec3(-90, 0, 0));
    ParticleSystem& p = Burst(dust, color, 8, 1.2f, 0.22f, 0.1f);
    // The system stays with the character and is played again at each landing, so it must not fire
    // by itself when the character appears.
    p.playOnAwake = false;
    p.startLifetime = ParticleRange(0.25f, 0.45f);
    p.shapeAngle = 80;
    return p;
}

GameObject& RunOver(World& world, Color body, AudioClip* sound) {
    GameObject& effect = world.CreateTemplate("RunOver");
    // The remains and the puff are separate children because only the puff may be tipped by -90
    // degrees; turning the root would stand the flat remains on edge. The remains carry their own
    // Animation, which finds "Model" directly beneath them.
    GameObject& flat = world.CreateObject("Remains", &effect);
    ShooterModels::Part(flat, "Model", PrimitiveMesh::Cube, ShooterModels::Paint("lanes/effects/Remains", body),
                        Vec3(0, 0.03f, 0), Vec3(0.7f, 0.05f, 0.7f));
    flat.AddComponent<Animation>([](Animation& a) { a.clip = &LaneClips::Flatten(); });
    GameObject& puff = world.CreateObject("Puff", &effect);
    puff.SetLocalEulerAngles(Vec3(-90, 0, 0));
    Burst(puff, body, 22, 4, 0.3f, 0.8f);
    Sound(effect, sound);
    Shake(effect, 0.35f);
    // Flatten ends at 1.5 seconds, so the remains have shrunk away before this.
    RemoveAfter(effect, 1.6f);
    return effect;
}

GameObject& Splash(World& world, AudioClip* sound) {
    GameObject& effect = Upright(world, "Splash");
    ParticleSystem& drops = Burst(effect, Color{0.6f, 0.85f, 1, 1}, 36, 5, 0.28f, 1.2f);
    drops.shapeAngle = 25;
    Sound(effect, sound);
    Shake(effect, 0.2f);
    RemoveAfter(effect, 1.4f);
    return effect;
}

GameObject& Caught(World& world, AudioClip* sound) {
    GameObject& effect = Upright(world, "Caught");
    // Negative gravity makes the smoke drift upwards, and the two settings below let it last
    // longer and swell to twice its size instead of shrinking.
    ParticleSystem& smoke = Burst(effect, Color{0.25f, 0.1f, 0.3f, 0.9f}, 40, 2.5f, 0.6f, -0.2f);
    smoke.startLifetime = ParticleRange(0.6f, 1.2f);
    smoke.sizeOverLifetimeEnd = 2;
    Sound(effect, sound);
    Shake(effect, 0.45f);
    RemoveAfter(effect, 1.8f);
    // The longest smoke lives 1.2 seconds, well within the 1.8 allowed.
    return effect;
}

GameObject& CoinPop(World& world, const char* name, int value) {
    GameObject& effect = world.CreateTemplate(name);
    GameObject& sparks = world.CreateObject("Sparks", &effect);
    sparks.SetLocalEulerAngles(Vec3(-90, 0, 0));
    Burst(sparks, Color{1, 0.9f, 0.35f, 1}, 14, 3, 0.16f, 0.5f);
    GameObject& text = world.CreateObject("Text", &effect);
    // PopupRise moves this child by its name, "Text", and starts from this same height, so the
    // text doesn't jump on the first frame. A value of 5 reads "+5".
    text.SetLocalPosition(Vec3(0, 0.8f, 0));
    text.AddComponent<TextMesh>([&](TextMesh& t) {
        t.text = "+" + std::to_string(value);
        t.color = Color{1, 0.9f, 0.3f, 1};
        t.characterSize = 0.5f;
        t.fontSize = 13;
    });
    text.AddComponent<FaceCamera>();
    effect.AddComponent<Animation>([](Animation& a) { a.clip = &LaneClips::PopupRise(); });
    // Both the clip and the longest spark end by 0.7 seconds.
    RemoveAfter(effect, 0.75f);
    return effect;
}

GameObject& Sparkle(World& world, const char* name, Color color) {
    GameObject& effect = Upright(world, name);
    ParticleSystem& p = Burst(effect, color, 30, 3.5f, 0.22f, -0.1f);
    // Replaces the burst's hemisphere so the sparks fly out on every side; the slight negative
    // gravity then lifts them.
    p.shape = ParticleShape::Sphere;
    RemoveAfter(effect, 0.9f);
    return effect;
}

}  // namespace Scenes::LaneEffects
