/*
 * Builds the garden's scenery and the models of the character, critters and pick-ups out of scaled
 * primitive meshes. Garden puts its objects straight into the world, placed from the edges of the
 * play area, while the other builders hang their parts on a root object they are handed. Those for
 * the character, critters and pick-ups leave the shadow on the root and gather the body under a
 * child "Model", which they return, so the body can move without dragging its shadow along. Shield
 * and Aura add their own child beside "Model" and return that. In all of them y is up, and the
 * creatures face +z.
 */
#include "scenes/coinchase/garden_models.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "coinchase/types/game_area.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_mesh.h"
#include "platform/resources/resources.h"
#include "scenes/shooter/shooter_models.h"

namespace Scenes::GardenModels {

using namespace Platform;
using Mesh = PrimitiveMesh;
using ShooterModels::Paint;
using ShooterModels::Part;

namespace {

// Components run from 0 to 1 as red, green, blue, alpha. These are all opaque; see-through parts
// get their alpha where Glass is called.
const Color kGrass{0.36f, 0.62f, 0.3f, 1};
const Color kLawnLight{0.52f, 0.78f, 0.38f, 1};
const Color kLawnDark{0.46f, 0.72f, 0.34f, 1};
const Color kWood{0.55f, 0.36f, 0.2f, 1};
const Color kWoodLight{0.72f, 0.52f, 0.3f, 1};
const Color kLeaf{0.22f, 0.5f, 0.25f, 1};
const Color kLeafLight{0.35f, 0.62f, 0.3f, 1};
const Color kInk{0.08f, 0.07f, 0.08f, 1};
const Color kWhite{1, 1, 1, 1};

// Scales the three colour channels and keeps alpha, so the result is as opaque as its source.
// Nothing is clamped: `f` belongs between 0 and 1. With 0.85 the character's feathers (1, 0.78,
// 0.2) become wings of (0.85, 0.663, 0.17).
Color Darker(Color c, float f) { return Color{c.r * f, c.g * f, c.b * f, c.a}; }

// A see-through material that glows as it is (bubbles, auras, shadows).
Material* Glass(const char* name, Color color) {
    return &Resources::Make<Material>(std::string(name), [&](Material& m) {
        m.color = color;
        // Unlit, so a shadow or aura keeps its exact tint whatever the light; `transparent` is
        // what lets the colour's alpha count.
        m.lit = false;
        m.transparent = true;
    });
}

// The child must be made under `root`, not loose in the world, to follow it as it moves.
GameObject& ModelOf(GameObject& root) { return root.world().CreateObject("Model", &root); }

// Centred at 0.01, level with the top of the lawn stripes, so its upper half clears them. Other
// ground discs sit higher to avoid sharing a plane: the critter's ring and the aura at 0.02, the
// shield's rim at 0.03.
void Shadow(GameObject& root, float size) {
    Part(root, "Shadow", Mesh::Cylinder, Glass("coinchase/Shadow", Color{0, 0, 0, 0.28f}), {0, 0.01f, 0},
         {size, 0.004f, size});
}

// Every offset and size is multiplied by `size`, so a tree keeps its proportions and its trunk
// stays on the ground at any scale. The smaller top is set off-centre to break the round outline.
void Tree(World& world, Vec3 at, float size) {
    GameObject& tree = world.CreateObject("Tree");
    tree.SetPosition(at);
    Part(tree, "Trunk", Mesh::Cylinder, Paint("coinchase/garden/Trunk", kWood), {0, 0.7f * size, 0},
         {0.35f * size, 0.7f * size, 0.35f * size});
    Part(tree, "Crown", Mesh::Sphere, Paint("coinchase/garden/Leaf", kLeaf), {0, 2.0f * size, 0}, Vec3(2.0f * size));
    Part(tree, "Top", Mesh::Sphere, Paint("coinchase/garden/LeafLight", kLeafLight), {0.3f * size, 2.6f * size, -0.2f * size},
         Vec3(1.3f * size));
}

void Bush(World& world, Vec3 at, Color flower) {
    GameObject& bush = world.CreateObject("Bush");
    bush.SetPosition(at);
    Part(bush, "Leaves", Mesh::Sphere, Paint("coinchase/garden/Bush", kLeafLight), {0, 0.35f, 0}, {1.1f, 0.7f, 1.0f});
    Material* petals = Paint("coinchase/garden/Flower", flower, false);
    // Five blossoms, 72 degrees apart on a slightly flattened ring; odd ones sit 0.05 higher so
    // the ring looks less regular.
    for (int i = 0; i < 5; ++i) {
        const float a = glm::two_pi<float>() * float(i) / 5;
        Part(bush, "Flower", Mesh::Sphere, petals, {std::sin(a) * 0.35f, 0.62f + 0.05f * float(i % 2), std::cos(a) * 0.3f},
             Vec3(0.2f));
    }
}

// Posts along one side of the fence from `from` to `to`, with two rails between them.
void FenceSide(GameObject& fence, Vec3 from, Vec3 to) {
    Material* post = Paint("coinchase/garden/Post", kWood);
    Material* rail = Paint("coinchase/garden/Rail", kWoodLight);
    const Vec3 span = to - from;
    const float length = glm::length(span);
    // Posts stand about 1.2 apart, with one more post than gaps. A length of 10 gives round(8.33)
    // + 1 = 9 posts, 1.25 apart. The minimum of 2 puts a post at both ends of a short side and
    // keeps `posts - 1` below from being zero.
    const int posts = std::max(2, int(std::round(length / 1.2f)) + 1);
    for (int i = 0; i < posts; ++i) {
        const Vec3 at = from + span * (float(i) / float(posts - 1));
        Part(fence, "Post", Mesh::Cube, post, at + Vec3(0, 0.35f, 0), {0.16f, 0.7f, 0.16f});
    }
    const Vec3 middle = (from + to) * 0.5f;
    // A rail is long on its own z axis, so the yaw is measured from z: a side running along +x
    // gives 90 degrees, one along +z gives 0.
    const float yaw = glm::degrees(std::atan2(span.x, span.z));
    // Both heights stay under the post tops at 0.7.
    for (float y : {0.28f, 0.55f})
        Part(fence, "Rail", Mesh::Cube, rail, middle + Vec3(0, y, 0), {0.07f, 0.09f, length}, {0, yaw, 0});
}

}  // namespace

void Garden(World& world, const Rect& area) {
    // The area is a flat rectangle: its left and right become x, its bottom and top become z.
    const float left = Pelbrook::Types::LeftEdge(area), right = Pelbrook::Types::RightEdge(area);
    const float bottom = Pelbrook::Types::BottomEdge(area), top = Pelbrook::Types::TopEdge(area);
    const float margin = 0.7f;  // the lawn reaches a little past the edges, to the fence
    const float x0 = left - margin, x1 = right + margin, z0 = bottom - margin, z1 = top + margin;

    GameObject& ground = world.CreateObject("Ground");
    ground.SetLocalScale(Vec3(8, 1, 8));
    ground.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = Mesh::Plane;
        r.sharedMaterial = Paint("coinchase/garden/Grass", kGrass);
    });
    // Mown stripes across the lawn.
    GameObject& lawn = world.CreateObject("Lawn");
    // An odd count makes both outer stripes light, since even indices are light and the last index
    // is 8. The width follows the area: from x0 = -9 to x1 = 9 each stripe is 2 wide, with centres
    // from -8 to 8.
    const int stripes = 9;
    const float stripeWidth = (x1 - x0) / float(stripes);
    for (int i = 0; i < stripes; ++i)
        Part(lawn, "Stripe", Mesh::Cube, Paint(i % 2 ? "coinchase/garden/LawnDark" : "coinchase/garden/LawnLight",
                                              i % 2 ? kLawnDark : kLawnLight),
             {x0 + stripeWidth * (float(i) + 0.5f), 0.005f, (z0 + z1) * 0.5f}, {stripeWidth, 0.01f, z1 - z0});

    // Neighbouring sides share their corner points, so each corner gets a post from both sides at
    // the same spot.
    GameObject& fence = world.CreateObject("Fence");
    FenceSide(fence, {x0, 0, z0}, {x1, 0, z0});
    FenceSide(fence, {x0, 0, z1}, {x1, 0, z1});
    FenceSide(fence, {x0, 0, z0}, {x0, 0, z1});
    FenceSide(fence, {x1, 0, z0}, {x1, 0, z1});

    const Color flowers[] = {{1, 0.4f, 0.5f, 1}, {1, 0.85f, 0.3f, 1}, {0.7f, 0.5f, 1, 1}, {1, 1, 1, 1}};
    // The side rows step by fixed distances from the near edge and don't stretch with the area:
    // the left trees stand at z0 + 2, 5.4, 8.8 and 12.2. The right row has another start and step,
    // so the two don't mirror each other.
    for (int i = 0; i < 4; ++i) {
        Tree(world, {x0 - 2.2f, 0, z0 + 2 + float(i) * 3.4f}, 1.0f + 0.12f * float(i % 2));
        Tree(world, {x1 + 2.2f, 0, z0 + 3.5f + float(i) * 3.2f}, 1.1f - 0.1f * float(i % 2));
    }
    // These rows do stretch with the width: dividing by 5 spreads six items from one inset to the
    // other, so the trees run from x0 + 1.5 to x1 - 1.5. That needs a fenced width above 3, or the
    // tree row would run backwards.
    for (int i = 0; i < 6; ++i) {
        Tree(world, {x0 + 1.5f + float(i) * (x1 - x0 - 3) / 5, 0, z1 + 2.6f + 0.6f * float(i % 2)}, 1.15f);
        Bush(world, {x0 + 1 + float(i) * (x1 - x0 - 2) / 5, 0, z0 - 1.1f}, flowers[i % 4]);
        Bush(world, {x0 + 0.4f + float(i) * (x1 - x0 - 0.8f) / 5, 0, z1 + 1.0f}, flowers[(i + 2) % 4]);
    }
}

// The character stands larger than life, so it reads at a glance beside the critters (its
// trigger keeps its size).
constexpr float kPip = 1.3f;

// Sizes below are written for a character of scale 1; the `part` helper applies kPip to both
// position and size, but not to the turn, which is in degrees. A part added by calling Part
// directly would miss that scale.
GameObject& Character(GameObject& root) {
    Shadow(root, 0.8f * kPip);
    GameObject& model = ModelOf(root);
    const auto part = [&model](const char* name, PrimitiveMesh mesh, Material* material, Vec3 at, Vec3 size,
                               Vec3 turn = Vec3(0)) { Part(model, name, mesh, material, at * kPip, size * kPip, turn); };
    const Color feathers{1, 0.78f, 0.2f, 1};
    Material* body = Paint("coinchase/pip/Body", feathers);
    Material* belly = Paint("coinchase/pip/Belly", Color{1, 0.93f, 0.7f, 1});
    Material* beak = Paint("coinchase/pip/Beak", Color{1, 0.45f, 0.15f, 1});
    Material* eye = Paint("coinchase/pip/Eye", kWhite, false);
    Material* pupil = Paint("coinchase/pip/Pupil", kInk, false);
    Material* wing = Paint("coinchase/pip/Wing", Darker(feathers, 0.85f));
    part("Body", Mesh::Sphere, body, {0, 0.45f, 0}, {0.8f, 0.78f, 0.8f});
    // Pushed forward and smaller than the body, so it shows only as a patch on the front.
    part("Belly", Mesh::Sphere, belly, {0, 0.4f, 0.14f}, {0.6f, 0.55f, 0.55f});
    part("Tuft", Mesh::Sphere, body, {0, 0.9f, -0.02f}, {0.18f, 0.26f, 0.18f}, {-20, 0, 0});
    // Turned 45 degrees about y, the cube points an edge forward.
    part("Beak", Mesh::Cube, beak, {0, 0.5f, 0.42f}, {0.16f, 0.12f, 0.16f}, {0, 45, 0});
    // `side` mirrors each pair across x = 0. Left and right get names of their own, so a lookup by
    // name can tell one wing or foot from the other.
    for (float side : {-1.0f, 1.0f}) {
        part(side < 0 ? "EyeL" : "EyeR", Mesh::Sphere, eye, {side * 0.15f, 0.62f, 0.33f}, Vec3(0.17f));
        part(side < 0 ? "PupilL" : "PupilR", Mesh::Sphere, pupil, {side * 0.15f, 0.62f, 0.41f}, Vec3(0.08f));
        part(side < 0 ? "FootL" : "FootR", Mesh::Sphere, beak, {side * 0.16f, 0.05f, 0.12f}, {0.16f, 0.08f, 0.24f});
        part(side < 0 ? "WingL" : "WingR", Mesh::Sphere, wing, {side * 0.42f, 0.48f, -0.02f}, {0.12f, 0.36f, 0.42f});
    }
    return model;
}

// Sits on the root, so it doesn't take part in the model's own movement, and is scaled by kPip to
// keep enclosing the character: the bubble is 1.45 * 1.3 = 1.885 across. The rim's height above
// ground is left unscaled.
GameObject& Shield(GameObject& root) {
    GameObject& shield = root.world().CreateObject("Shield", &root);
    Part(shield, "Bubble", Mesh::Sphere, Glass("coinchase/pip/Shield", Color{0.45f, 0.9f, 1, 0.3f}), Vec3(0, 0.5f, 0) * kPip,
         Vec3(1.45f * kPip));
    Part(shield, "Rim", Mesh::Cylinder, Glass("coinchase/pip/ShieldRim", Color{0.7f, 1, 1, 0.55f}), {0, 0.03f, 0},
         Vec3(1.15f, 0.01f, 1.15f) * kPip);
    return shield;
}

GameObject& Aura(GameObject& root) {
    GameObject& aura = root.world().CreateObject("Aura", &root);
    Part(aura, "Disc", Mesh::Cylinder, Glass("coinchase/pip/Aura", Color{1, 0.15f, 0.1f, 0.45f}), {0, 0.02f, 0},
         Vec3(1.6f, 0.01f, 1.6f) * kPip);
    Part(aura, "Glow", Mesh::Sphere, Glass("coinchase/pip/AuraGlow", Color{1, 0.2f, 0.1f, 0.22f}), Vec3(0, 0.5f, 0) * kPip,
         Vec3(1.2f, 1.3f, 1.2f) * kPip);
    return aura;
}

// The ring and shadow belong to the root, so they stay on the ground while the model rises. The
// ring is made at size zero and remains unseen until something scales it up.
GameObject& Critter(GameObject& root, const CritterKind& kind) {
    Shadow(root, 0.85f * kind.size);
    // The ground ring that warns where a critter is about to rise; the spawn clip shows it.
    Part(root, "Ring", Mesh::Cylinder, Glass("coinchase/critter/Ring", Color{1, 0.25f, 0.2f, 0.55f}), {0, 0.02f, 0},
         Vec3(0));
    GameObject& model = ModelOf(root);
    const float s = kind.size;
    // The kind's name is part of the material names, so kinds don't share skins; eyes, wings and
    // ring look alike on all and use common names.
    const std::string key = "coinchase/critter/" + kind.name;
    Material* skin = Paint((key + "/Skin").c_str(), kind.skin);
    Material* spots = Paint((key + "/Spots").c_str(), kind.spots);
    Material* dark = Paint((key + "/Dark").c_str(), Darker(kind.skin, 0.35f));
    Material* eye = Paint("coinchase/critter/Eye", kWhite, false);
    Material* pupil = Paint("coinchase/critter/Pupil", kInk, false);
    // Height, depth and spacing are given for a critter of size 1 and scaled here. The pupil sits
    // 0.07 further forward than the white, or it would be buried inside it.
    auto eyes = [&](float y, float z, float apart) {
        for (float side : {-1.0f, 1.0f}) {
            Part(model, "Eye", Mesh::Sphere, eye, {side * apart * s, y * s, z * s}, Vec3(0.16f * s));
            Part(model, "Pupil", Mesh::Sphere, pupil, {side * apart * s, y * s, (z + 0.07f) * s}, Vec3(0.08f * s));
        }
    };
    switch (kind.shape) {
        case 1: {  // a bee: a striped body hovering on buzzing wings
            // The turn about x lays the capsule along z; the stripes take the same turn to wrap
            // around it.
            Part(model, "Body", Mesh::Capsule, skin, {0, 0.55f * s, 0}, {0.5f * s, 0.32f * s, 0.5f * s}, {90, 0, 0});
            for (float z : {-0.12f, 0.12f})
                Part(model, "Stripe", Mesh::Cylinder, spots, {0, 0.55f * s, z * s}, {0.52f * s, 0.05f * s, 0.52f * s},
                     {90, 0, 0});
            Material* wing = Glass("coinchase/critter/Wing", Color{0.95f, 1, 1, 0.6f});
            for (float side : {-1.0f, 1.0f})
                Part(model, "Wing", Mesh::Sphere, wing, {side * 0.3f * s, 0.85f * s, -0.05f * s}, {0.45f * s, 0.06f * s, 0.28f * s},
                     {0, 0, side * 25});
            Part(model, "Sting", Mesh::Cube, dark, {0, 0.55f * s, -0.5f * s}, Vec3(0.1f * s), {45, 0, 45});
            eyes(0.65f, 0.36f, 0.12f);
            break;
        }
        case 2: {  // a hedgehog: a spiky dome on little feet
            Part(model, "Body", Mesh::Sphere, skin, {0, 0.4f * s, 0}, {0.85f * s, 0.7f * s, 0.95f * s});
            // Nine spikes fan from -80 to 80 degrees in steps of 20. The first stands at x = -0.32
            // * sin 80 = -0.315 and leans 40 degrees about z, the middle one at x = 0 has no
            // sideways lean, and the last mirrors the first. The cosine sets the middle ones
            // further back.
            for (int i = 0; i < 9; ++i) {
                const float a = glm::radians(-80.0f + float(i) * 20);
                Part(model, "Spike", Mesh::Cube, spots, {std::sin(a) * 0.32f * s, 0.62f * s, -std::cos(a) * 0.1f * s - 0.08f * s},
                     {0.1f * s, 0.32f * s, 0.1f * s}, {-35, 0, -glm::degrees(a) * 0.5f});
            }
            Part(model, "Snout", Mesh::Sphere, dark, {0, 0.32f * s, 0.48f * s}, Vec3(0.16f * s));
            eyes(0.48f, 0.36f, 0.16f);
            break;
        }
        // Any shape other than 1 or 2 ends up here, so an unknown number still gives a visible
        // critter.
        default: {  // a beetle: a round shell with spots
            Part(model, "Body", Mesh::Sphere, skin, {0, 0.32f * s, 0}, {0.9f * s, 0.55f * s, 1.0f * s});
            // The two low bits of the index pick a corner: 0 and 1 are the front left and right, 2
            // and 3 the back ones.
            for (int i = 0; i < 4; ++i)
                Part(model, "Spot", Mesh::Sphere, spots, {(i % 2 ? 0.2f : -0.2f) * s, 0.55f * s, (i < 2 ? 0.12f : -0.2f) * s},
                     {0.2f * s, 0.06f * s, 0.2f * s});
            Part(model, "Head", Mesh::Sphere, dark, {0, 0.3f * s, 0.48f * s}, {0.45f * s, 0.35f * s, 0.3f * s});
            eyes(0.38f, 0.58f, 0.12f);
            for (float side : {-1.0f, 1.0f})
                for (float z : {-0.2f, 0.1f})
                    Part(model, "Leg", Mesh::Cube, dark, {side * 0.45f * s, 0.08f * s, z * s}, {0.22f * s, 0.06f * s, 0.06f * s});
            break;
        }
    }
    return model;
}

// The disc is turned upright to face along z, and the mark is deeper than the disc is thick, so it
// shows on both faces. Parts centre on the model's origin, unlike the creatures', which stand on
// it: the coin spins in place, but the model has to be raised to clear the ground.
GameObject& Coin(GameObject& root) {
    Shadow(root, 0.55f);
    GameObject& model = ModelOf(root);
    Part(model, "Disc", Mesh::Cylinder, Paint("coinchase/item/Gold", Color{1, 0.8f, 0.18f, 1}), {0, 0, 0},
         {0.6f, 0.05f, 0.6f}, {90, 0, 0});
    Part(model, "Mark", Mesh::Cube, Paint("coinchase/item/Shine", Color{1, 0.96f, 0.65f, 1}, false), {0, 0, 0},
         {0.12f, 0.3f, 0.12f});
    return model;
}

GameObject& Gem(GameObject& root) {
    Shadow(root, 0.5f);
    GameObject& model = ModelOf(root);
    // Tilted about two axes so that edges and corners show instead of a flat-sided box.
    Part(model, "Gem", Mesh::Cube, Paint("coinchase/item/Gem", Color{0.4f, 0.9f, 1, 1}), {0, 0, 0}, {0.42f, 0.42f, 0.42f},
         {45, 0, 45});
    return model;
}

// An orb and halo in the power's colour, common to all tokens, plus a shape that tells the powers
// apart without relying on colour.
GameObject& PowerToken(GameObject& root, Power power, Color color) {
    Shadow(root, 0.6f);
    GameObject& model = ModelOf(root);
    // The power's number keeps each token's orb and halo materials apart; the white and the
    // shapes' own colours don't depend on it.
    const std::string key = "coinchase/power/" + std::to_string(int(power));
    Material* orb = Paint((key + "/Orb").c_str(), color, false);
    Material* white = Paint("coinchase/power/White", kWhite, false);
    Part(model, "Orb", Mesh::Sphere, orb, {0, 0, 0}, Vec3(0.5f));
    Part(model, "Halo", Mesh::Cylinder, Glass((key + "/Halo").c_str(), Color{color.r, color.g, color.b, 0.45f}), {0, 0, 0},
         {0.85f, 0.01f, 0.85f});
    switch (power) {
        case Power::Double:
            for (float side : {-1.0f, 1.0f})
                Part(model, "Coin", Mesh::Cylinder, Paint("coinchase/item/Gold", Color{1, 0.8f, 0.18f, 1}),
                     {side * 0.36f, 0.2f, 0}, {0.28f, 0.03f, 0.28f}, {90, 0, 0});
            break;
        case Power::Speed:
            for (float side : {-1.0f, 1.0f})
                Part(model, "Wing", Mesh::Sphere, white, {side * 0.34f, 0.12f, -0.05f}, {0.34f, 0.1f, 0.22f}, {0, 0, side * 30});
            break;
        case Power::Shield:
            Part(model, "Bubble", Mesh::Sphere, Glass("coinchase/power/Bubble", Color{0.7f, 1, 1, 0.35f}), {0, 0, 0},
                 Vec3(0.78f));
            break;
        case Power::Killer:
            // Six spikes, 60 degrees apart at radius 0.3, each yawed by its own angle so that they
            // all point outwards alike.
            for (int i = 0; i < 6; ++i) {
                const float a = glm::two_pi<float>() * float(i) / 6;
                Part(model, "Spike", Mesh::Cube, Paint("coinchase/power/Spike", Color{0.35f, 0.05f, 0.05f, 1}),
                     {std::sin(a) * 0.3f, 0, std::cos(a) * 0.3f}, Vec3(0.16f), {45, glm::degrees(a), 45});
            }
            break;
        case Power::Tiny:
        // Count is the number of powers, used as an array size by the display, not a power of its
        // own; it shares this case and would draw the same stem and cap.
        case Power::Count:
            Part(model, "Stem", Mesh::Cylinder, white, {0, 0.3f, 0}, {0.12f, 0.1f, 0.12f});
            Part(model, "Cap", Mesh::Sphere, Paint("coinchase/power/Cap", Color{0.95f, 0.3f, 0.6f, 1}), {0, 0.42f, 0},
                 {0.34f, 0.18f, 0.34f});
            break;
    }
    return model;
}

}  // namespace Scenes::GardenModels
