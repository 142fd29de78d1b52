/*
 * Builds the template objects for the shooter's short-lived effects: spark bursts, the muzzle
 * flash, flying debris and bonus popups. Each public function creates a template, adds its
 * particles, pieces or text, and gives it a removal timer, so a spawned effect needs no cleanup by
 * its user. The particle effects share one spark recipe, which the muzzle flash and the debris
 * dust then adjust through the returned reference.
 */
#include "scenes/shooter/shooter_effects.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "common/remove_after_time.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"
#include "scenes/shooter/shooter_clips.h"
#include "scenes/shooter/shooter_models.h"
#include "shooter/vex_explode_gibs.h"

namespace Scenes::ShooterEffects {

using namespace Platform;

namespace {
// The time has to outlast the effect it is set on, or the effect is cut short.
void RemoveAfter(GameObject& object, float seconds) {
    object.AddComponent<Vexmoor::VexRemoveAfterTime>([&](Vexmoor::VexRemoveAfterTime& r) { r.removeAfterTime = seconds; });
}

// Speed and size are upper limits: 6 and 0.16 give speeds from 3 to 6 and sizes from 0.096 to
// 0.16. The rate is zero, so the sparks come from the single burst alone.
ParticleSystem& Sparks(GameObject& object, Color color, int count, float speed, float size) {
    return object.AddComponent<ParticleSystem>([&](ParticleSystem& p) {
        p.looping = false;
        p.duration = 0.2f;
        p.rateOverTime = 0;
        p.bursts = {ParticleBurst{0, count, 1, 0.01f}};
        p.startLifetime = ParticleRange(0.25f, 0.55f);
        p.startSpeed = ParticleRange(speed * 0.5f, speed);
        p.startSize = ParticleRange(size * 0.6f, size);
        p.startColor = color;
        p.gravityModifier = 0.6f;
        p.shape = ParticleShape::Sphere;
        p.shapeRadius = 0.2f;
        // In world space, sparks already in the air do not follow the object if it moves.
        p.simulationSpace = ParticleSpace::World;
        p.colorOverLifetime = true;
        p.colorOverLifetimeEnd = Color{1, 1, 1, 0};
        p.sizeOverLifetimeEnd = 0.3f;
    });
}
}  // namespace

GameObject& Burst(World& world, const char* name, Color color, int count, float speed, float size) {
    GameObject& burst = world.CreateTemplate(name);
    Sparks(burst, color, count, speed, size);
    // The longest spark lives 0.55 s, so the last one has faded before the object goes.
    RemoveAfter(burst, 0.8f);
    return burst;
}

GameObject& Muzzle(World& world) {
    GameObject& flash = world.CreateTemplate("MuzzleFlash");
    ParticleSystem& p = Sparks(flash, Color{1, 0.9f, 0.4f, 1}, 7, 6, 0.16f);
    p.shape = ParticleShape::Cone;
    p.shapeAngle = 18;
    p.shapeRadius = 0.05f;
    p.startLifetime = ParticleRange(0.08f, 0.16f);
    p.gravityModifier = 0;
    RemoveAfter(flash, 0.4f);
    return flash;
}

GameObject& Debris(World& world, const char* name, Color color, int pieces, float pieceSize, float power,
                   AudioClip* sound) {
    GameObject& debris = world.CreateTemplate(name);
    // Each debris name gets its own paint path, so kinds of different colours need different
    // names.
    Material* paint = ShooterModels::Paint((std::string("shooter/debris/") + name).c_str(), color);
    std::vector<ObjectRef> gibs;
    for (int i = 0; i < pieces; ++i) {
        // Spreads the pieces evenly on a ring, at three repeating heights. With four pieces, the
        // second has a = pi/2 and sits at (0.35, 0.55, 0). With zero pieces the loop never runs,
        // so nothing is divided by zero.
        const float a = glm::two_pi<float>() * float(i) / float(pieces);
        const Vec3 at(std::sin(a) * 0.35f, 0.4f + 0.15f * float(i % 3), std::cos(a) * 0.35f);
        // The tilts look random but are fixed by the index: piece 3 gets 111 % 90 = 21 and 159 %
        // 90 = 69 degrees.
        GameObject& piece = ShooterModels::Part(debris, "Gib", PrimitiveMesh::Cube, paint, at, Vec3(pieceSize),
                                                Vec3(float(i * 37 % 90), float(i * 53 % 90), 0));
        piece.AddComponent<BoxCollider>();
        piece.AddComponent<Rigidbody>([](Rigidbody& b) {
            b.mass = 20;
            b.angularDrag = 3;
            b.drag = 0.4f;
            b.isDebris = true;
        });
        gibs.push_back(piece.ref());
    }
    debris.AddComponent<Vexmoor::VexExplodeGibs>([&](Vexmoor::VexExplodeGibs& g) {
        g.gibObjects = gibs;
        // Below the lowest piece, at 0.4, so the direction from here to every piece points upwards
        // as well as out.
        g.explosionCenter = Vec3(0, -0.3f, 0);
        g.explosionPower = power;
    });
    // A child of the debris, so it needs no timer of its own.
    GameObject& dust = debris.world().CreateObject("Dust", &debris);
    Sparks(dust, color, 18, 4, 0.35f).gravityModifier = 0.2f;
    if (sound) debris.AddComponent<AudioSource>([&](AudioSource& a) { a.clip = sound; });
    RemoveAfter(debris, 1.6f);
    return debris;
}

// The words are not set here; whoever shows a popup fills in the TextMesh on the child "Text".
GameObject& Popup(World& world, const char* name, Color color, float size) {
    GameObject& popup = world.CreateTemplate(name);
    GameObject& text = world.CreateObject("Text", &popup);
    text.SetLocalPosition(Vec3(0, 1.2f, 0));
    // Tilted back to face the arena camera, which looks down at about 50 degrees.
    text.SetLocalEulerAngles(Vec3(50, 0, 0));
    text.AddComponent<TextMesh>([&](TextMesh& t) {
        t.color = color;
        t.characterSize = size;
        t.fontSize = 13;
    });
    popup.AddComponent<Animation>([&](Animation& a) { a.clip = &ShooterClips::PopupRise(name, color); });
    RemoveAfter(popup, 0.95f);
    return popup;
}

}  // namespace Scenes::ShooterEffects
