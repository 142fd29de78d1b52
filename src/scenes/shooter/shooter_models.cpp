/*
 * Assembles each figure from scaled primitives: a builder makes the model node through ModelOf,
 * gets its materials from Paint and hangs the pieces on it with Part. Paint goes through the
 * resource store, so objects of the same look share materials, and changing one of those materials
 * would show on all of them. Enemies, bosses and rocks multiply most offsets and scales by their
 * size, while the unit, the items and the bolt have fixed dimensions. Figures with a front face
 * +z. The root's own transform is left alone, and the caller gets the model node back.
 */
#include "scenes/shooter/shooter_models.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"

namespace Scenes::ShooterModels {

using namespace Platform;
using Mesh = PrimitiveMesh;

namespace {
const Color kDark{0.08f, 0.08f, 0.1f, 1};
const Color kSteel{0.55f, 0.6f, 0.68f, 1};
const Color kTeal{0.15f, 0.75f, 0.8f, 1};

// Scales the colour channels and keeps alpha, so a shade is as opaque as its base; a factor of
// 0.45 turns a channel of 0.8 into 0.36.
Color Darker(Color c, float f) { return Color{c.r * f, c.g * f, c.b * f, c.a}; }

// Puts the kind's name in the key and leaves Paint's default lighting on. Glowing parts such as
// eyes therefore call Paint directly with false.
Material* KindPaint(const EnemyKind& kind, const char* part, Color color) {
    return Paint(("shooter/" + kind.name + "/" + part).c_str(), color);
}

// Adds a new node on each call without looking for an earlier one, so a builder should run once
// per root.
GameObject& ModelOf(GameObject& root) { return root.world().CreateObject("Model", &root); }
}  // namespace

Material* Paint(const char* name, Color color, bool lit) {
    // The colour and lighting are part of the key: each stage paints its arena, rocks and debris
    // under the same names in its own colours, and a later stage must not find an earlier one's.
    char look[16];
    // Clamping first keeps each channel to two hex digits, so the suffix takes at most 11 bytes of
    // the buffer with its terminator. kDark gives "#14141aff". Colours that round to the same
    // bytes under one name share a key, and the first one made sets the exact colour.
    auto byte = [](float v) { return unsigned(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::snprintf(look, sizeof look, "#%02x%02x%02x%02x%s", byte(color.r), byte(color.g), byte(color.b), byte(color.a),
                  lit ? "" : "u");
    return &Resources::Make<Material>(std::string(name) + look, [&](Material& made) {
        made.color = color;
        made.lit = lit;
    });
}

// Position, scale and angles are local, so a part hung on another part also takes on that one's
// scale and rotation.
GameObject& Part(GameObject& parent, const char* name, Mesh mesh, Material* material, Vec3 position, Vec3 scale,
                 Vec3 eulerDegrees) {
    GameObject& part = parent.world().CreateObject(name, &parent);
    part.SetLocalPosition(position);
    part.SetLocalScale(scale);
    part.SetLocalEulerAngles(eulerDegrees);
    part.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = mesh;
        r.sharedMaterial = material;
    });
    return part;
}

GameObject& Unit(GameObject& root) {
    GameObject& model = ModelOf(root);
    Material* steel = Paint("shooter/unit/Steel", kSteel);
    Material* teal = Paint("shooter/unit/Teal", kTeal);
    Material* dark = Paint("shooter/unit/Dark", kDark);
    Part(model, "Base", Mesh::Cylinder, dark, {0, 0.12f, 0}, {1.6f, 0.12f, 1.6f});
    Part(model, "Deck", Mesh::Cylinder, steel, {0, 0.3f, 0}, {1.25f, 0.08f, 1.25f});
    // The barrel, muzzle and visor hang on the turret, so they turn with it and their numbers are
    // stretched by its scale: the barrel's z of 0.75 ends up 0.7125 from the turret's centre.
    GameObject& turret = Part(model, "Turret", Mesh::Sphere, teal, {0, 0.55f, 0}, {0.95f, 0.7f, 0.95f});
    Part(turret, "Barrel", Mesh::Cube, steel, {0, 0.05f, 0.75f}, {0.26f, 0.26f, 0.9f});
    // The quarter turn about x lays the cylinder's axis along the barrel. Its z of 1.2 is the
    // barrel's front end: 0.75 plus half of 0.9.
    Part(turret, "Muzzle", Mesh::Cylinder, dark, {0, 0.05f, 1.2f}, {0.34f, 0.08f, 0.34f}, {90, 0, 0});
    Part(turret, "Visor", Mesh::Cube, Paint("shooter/unit/Visor", Color{0.9f, 1, 1, 1}, false), {0, 0.22f, 0.38f},
         {0.45f, 0.12f, 0.12f});
    return model;
}

GameObject& Enemy(GameObject& root, const EnemyKind& kind) {
    GameObject& model = ModelOf(root);
    Material* skin = KindPaint(kind, "Skin", kind.skin);
    Material* eyes = Paint(("shooter/" + kind.name + "/Eyes").c_str(), kind.eyes, false);
    Material* dark = KindPaint(kind, "Dark", Darker(kind.skin, 0.45f));
    const float s = kind.size;
    // Three silhouettes: a slim capsule, a wide box, and a round body for any other mesh.
    const Vec3 bodyScale = kind.body == Mesh::Capsule ? Vec3(0.7f, 0.45f, 0.7f) * s
                           : kind.body == Mesh::Cube  ? Vec3(1.1f, 0.9f, 1.0f) * s
                                                      : Vec3(0.95f) * s;
    // A capsule stands twice as tall as its y scale, so 0.45 gives 0.9; for the other bodies the y
    // scale is the height itself. The body, eyes, horns and fin are all placed from this value.
    const float bodyHeight = kind.body == Mesh::Capsule ? 0.9f * s : bodyScale.y;
    Part(model, "Body", kind.body, skin, {0, bodyHeight * 0.5f + 0.05f, 0}, bodyScale);
    const float eyeY = bodyHeight * 0.62f + 0.05f;
    // Just under half the body's depth, which sets the eyes into the front surface. A cube is
    // deeper or shallower than it is wide, so it uses z: at size 1 that gives 0.48, against 0.336
    // for a capsule.
    const float eyeZ = (kind.body == Mesh::Cube ? bodyScale.z : bodyScale.x) * 0.48f;
    for (float side : {-1.0f, 1.0f}) {
        Part(model, side < 0 ? "EyeL" : "EyeR", Mesh::Sphere, eyes, {side * 0.18f * s, eyeY, eyeZ}, Vec3(0.2f * s));
        Part(model, side < 0 ? "FootL" : "FootR", Mesh::Sphere, dark, {side * 0.28f * s, 0.08f, 0.05f},
             {0.28f * s, 0.16f * s, 0.36f * s});
    }
    if (kind.body == Mesh::Cube)
        for (float side : {-1.0f, 1.0f})
            Part(model, side < 0 ? "HornL" : "HornR", Mesh::Cube, dark, {side * 0.42f * s, bodyHeight + 0.12f, 0},
                 {0.14f * s, 0.4f * s, 0.14f * s}, {0, 0, -side * 20});
    if (kind.body == Mesh::Capsule)
        Part(model, "Fin", Mesh::Cube, dark, {0, bodyHeight + 0.05f, -0.05f}, {0.06f * s, 0.3f * s, 0.4f * s});
    return model;
}

GameObject& Boss(GameObject& root, const EnemyKind& kind) {
    GameObject& model = ModelOf(root);
    const float s = kind.size;
    Material* skin = KindPaint(kind, "Skin", kind.skin);
    Material* dark = KindPaint(kind, "Dark", Darker(kind.skin, 0.4f));
    Material* glow = Paint(("shooter/" + kind.name + "/Glow").c_str(), kind.eyes, false);
    Material* gold = Paint("shooter/boss/Crown", Color{1, 0.8f, 0.2f, 1});
    Part(model, "Body", Mesh::Sphere, skin, {0, 0.55f * s, 0}, {1.1f * s, 1.0f * s, 1.1f * s});
    Part(model, "Belly", Mesh::Sphere, dark, {0, 0.45f * s, 0.2f * s}, {0.8f * s, 0.7f * s, 0.8f * s});
    // An unscaled pivot, unlike the unit's turret: the skull, eye and spikes keep their offsets in
    // the model's units and move together when the head moves.
    GameObject& head = root.world().CreateObject("Head", &model);
    head.SetLocalPosition({0, 1.05f * s, 0.1f * s});
    Part(head, "Skull", Mesh::Sphere, skin, {0, 0, 0}, Vec3(0.62f * s));
    Part(head, "Eye", Mesh::Sphere, glow, {0, 0.05f * s, 0.27f * s}, {0.3f * s, 0.22f * s, 0.14f * s});
    // Five spikes 72 degrees apart stand on a circle of radius 0.2 * s. The first has angle 0 and
    // points to the front; the second lands at about x 0.19 * s, z 0.06 * s. They share one name,
    // so a lookup by name can't tell them apart.
    for (int i = 0; i < 5; ++i) {
        const float a = glm::radians(float(i) * 72);
        Part(head, "Spike", Mesh::Cube, gold, {std::sin(a) * 0.2f * s, 0.34f * s, std::cos(a) * 0.2f * s},
             {0.08f * s, 0.22f * s, 0.08f * s});
    }
    for (float side : {-1.0f, 1.0f}) {
        Part(model, side < 0 ? "ArmL" : "ArmR", Mesh::Capsule, dark, {side * 0.62f * s, 0.55f * s, 0.15f * s},
             {0.25f * s, 0.3f * s, 0.25f * s}, {30, 0, side * 25});
        Part(model, side < 0 ? "FootL" : "FootR", Mesh::Sphere, dark, {side * 0.35f * s, 0.1f, 0.1f * s},
             {0.4f * s, 0.22f * s, 0.5f * s});
    }
    return model;
}

// At size 1 the boulder is 1.0 tall but centred at 0.45, so it sits 0.05 below the root's level.
GameObject& Rock(GameObject& root, float size, Color color, bool cracked) {
    GameObject& model = ModelOf(root);
    Material* stone = Paint(cracked ? "shooter/rock/Cracked" : "shooter/rock/Stone", color);
    Material* shade = Paint(cracked ? "shooter/rock/CrackedShade" : "shooter/rock/StoneShade", Darker(color, 0.7f));
    Part(model, "Boulder", Mesh::Sphere, stone, {0, 0.45f * size, 0}, {1.4f * size, 1.0f * size, 1.2f * size}, {0, 20, 0});
    Part(model, "Side", Mesh::Sphere, shade, {0.5f * size, 0.3f * size, -0.2f * size}, {0.8f * size, 0.6f * size, 0.7f * size});
    Part(model, "Chip", Mesh::Cube, shade, {-0.45f * size, 0.2f * size, 0.35f * size}, Vec3(0.45f * size), {15, 30, 10});
    if (cracked) {
        Material* seam = Paint("shooter/rock/Seam", Color{1, 0.55f, 0.15f, 1}, false);
        // The seam's length and position grow with the rock, but its thickness is fixed, so cracks
        // stay thin lines on large rocks.
        Part(model, "Crack", Mesh::Cube, seam, {0, 0.55f * size, 0.56f * size}, {0.07f, 0.6f * size, 0.05f}, {0, 0, 25});
        Part(model, "Crack2", Mesh::Cube, seam, {0.62f * size, 0.5f * size, 0.1f * size}, {0.05f, 0.45f * size, 0.07f}, {0, 0, -20});
    }
    return model;
}

GameObject& Coin(GameObject& root) {
    GameObject& model = ModelOf(root);
    Material* gold = Paint("shooter/item/Gold", Color{1, 0.82f, 0.2f, 1});
    Material* shine = Paint("shooter/item/Shine", Color{1, 0.95f, 0.6f, 1}, false);
    // The quarter turn stands the disc on its edge, facing z. The mark is deeper than the disc is
    // thick, so it shows on both faces.
    Part(model, "Disc", Mesh::Cylinder, gold, {0, 0, 0}, {0.8f, 0.05f, 0.8f}, {90, 0, 0});
    Part(model, "Mark", Mesh::Cube, shine, {0, 0, 0}, {0.18f, 0.42f, 0.14f});
    return model;
}

GameObject& Multiplier(GameObject& root) {
    GameObject& model = ModelOf(root);
    Material* gem = Paint("shooter/item/Gem", Color{0.35f, 0.85f, 1, 1});
    Material* core = Paint("shooter/item/GemCore", Color{0.85f, 1, 1, 1}, false);
    Part(model, "Gem", Mesh::Cube, gem, {0, 0, 0}, Vec3(0.55f), {45, 0, 45});
    Part(model, "Core", Mesh::Sphere, core, {0, 0, 0}, Vec3(0.42f));
    return model;
}

GameObject& Bomb(GameObject& root) {
    GameObject& model = ModelOf(root);
    Part(model, "Shell", Mesh::Sphere, Paint("shooter/item/BombShell", Color{0.15f, 0.12f, 0.18f, 1}), {0, 0, 0}, Vec3(0.75f));
    // Slightly wider than the shell, 0.78 against 0.75, so the band stands out from the sphere
    // instead of vanishing inside it.
    Part(model, "Band", Mesh::Cylinder, Paint("shooter/item/BombBand", Color{0.9f, 0.2f, 0.2f, 1}), {0, 0, 0},
         {0.78f, 0.06f, 0.78f});
    Part(model, "Fuse", Mesh::Cube, Paint("shooter/item/Fuse", Color{1, 0.6f, 0.1f, 1}, false), {0, 0.45f, 0},
         {0.1f, 0.25f, 0.1f}, {0, 0, 20});
    return model;
}

GameObject& Bolt(GameObject& root) {
    GameObject& model = ModelOf(root);
    Part(model, "Glow", Mesh::Sphere, Paint("shooter/shot/Glow", Color{1, 0.85f, 0.3f, 1}, false), {0, 0, 0}, Vec3(0.32f));
    // Runs from z -0.55 to 0.15, so its front end stays inside the glow, whose radius is 0.16, and
    // the rest trails behind.
    Part(model, "Core", Mesh::Cube, Paint("shooter/shot/Core", Color{1, 1, 0.9f, 1}, false), {0, 0, -0.2f},
         {0.12f, 0.12f, 0.7f});
    return model;
}

}  // namespace Scenes::ShooterModels
