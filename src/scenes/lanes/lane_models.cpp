/*
 * Builds the lane game's figures, traffic, pick-ups and scenery out of primitive meshes. A builder
 * takes a root object, hangs a "Model" child on it through ModelOf, adds coloured parts to that
 * child and returns the child, not the root. Colours go through P or Paint as named materials, and
 * Eyes gives most of the characters their face. Characters look along +x, the way a forward hop
 * goes, while cars, trucks and trains point along +z, across the player's path. The builders share
 * no state beyond the material names, so they can be called in any order.
 */
#include "scenes/lanes/lane_models.h"

#include <string>

#include "platform/render/material.h"
#include "platform/resources/resources.h"
#include "scenes/shooter/shooter_models.h"

namespace Scenes::LaneModels {

using namespace Platform;
using Mesh = PrimitiveMesh;
using ShooterModels::Paint;
using ShooterModels::Part;

namespace {
const Color kBlack{0.06f, 0.06f, 0.08f, 1};
const Color kWhite{0.97f, 0.97f, 0.95f, 1};
// Car, Truck and Train all ask for this colour under the one name "car/Glass"; a different tint
// for one of them needs a name of its own.
const Color kGlass{0.55f, 0.8f, 0.95f, 1};
const Color kTyre{0.12f, 0.12f, 0.14f, 1};

// The lane clips move the child called "Model", so the name must stay as it is. Squashing or
// lifting that child leaves the root's own place alone. Nothing here looks for an earlier model,
// so a second call on the same root adds a second one.
GameObject& ModelOf(GameObject& root) { return root.world().CreateObject("Model", &root); }

// Puts "lanes/" before the name, which keeps these materials apart from others. The joined string
// lives only until Paint returns. Pass lit as false for parts that should show their plain colour
// whatever the light, such as lamps.
Material* P(const char* name, Color c, bool lit = true) { return Paint((std::string("lanes/") + name).c_str(), c, lit); }

// Places a mirrored pair of eyes at z = -spread and +spread, looking along +x. The pupil is
// smaller and pushed forward so that it breaks through the white: with x 0.25 and size 0.08 its
// centre is at 0.278 and its scale 0.044.
void Eyes(GameObject& model, float x, float y, float spread, float size) {
    for (float side : {-1.0f, 1.0f}) {
        Part(model, "Eye", Mesh::Sphere, P("Eye", kWhite), {x, y, side * spread}, Vec3(size));
        Part(model, "Pupil", Mesh::Sphere, P("Pupil", kBlack), {x + size * 0.35f, y, side * spread}, Vec3(size * 0.55f));
    }
}
}  // namespace

// This and the next four builders are called through the function pointer in kCharacters, so they
// take the root and nothing else. Their main colours repeat the ones in that table, which tint the
// dust, the remains and the shop card; change both together.
GameObject& Chick(GameObject& root) {
    GameObject& model = ModelOf(root);
    Material* body = P("chick/Body", Color{1, 0.86f, 0.25f, 1});
    Material* orange = P("chick/Beak", Color{1, 0.5f, 0.12f, 1});
    Part(model, "Body", Mesh::Cube, body, {0, 0.3f, 0}, {0.52f, 0.5f, 0.5f});
    Part(model, "Head", Mesh::Cube, body, {0.08f, 0.62f, 0}, {0.36f, 0.3f, 0.4f});
    Part(model, "Beak", Mesh::Cube, orange, {0.32f, 0.58f, 0}, {0.14f, 0.08f, 0.14f});
    Part(model, "Comb", Mesh::Cube, P("chick/Comb", Color{0.95f, 0.2f, 0.2f, 1}), {0.1f, 0.82f, 0}, {0.16f, 0.1f, 0.06f});
    Part(model, "Tail", Mesh::Cube, body, {-0.3f, 0.42f, 0}, {0.1f, 0.18f, 0.3f}, {0, 0, 20});
    // The model faces +x, so left and right lie along z, and multiplying by side mirrors a part.
    for (float side : {-1.0f, 1.0f}) {
        Part(model, "Wing", Mesh::Cube, P("chick/Wing", Color{0.95f, 0.75f, 0.2f, 1}), {-0.02f, 0.32f, side * 0.28f},
             {0.3f, 0.22f, 0.06f});
        Part(model, "Leg", Mesh::Cube, orange, {0, 0.03f, side * 0.12f}, {0.08f, 0.1f, 0.08f});
    }
    // The head's front face is at 0.08 + 0.18 = 0.26, so eyes at 0.25 sit half sunk in it. Moving
    // or resizing the head means moving these too.
    Eyes(model, 0.25f, 0.68f, 0.12f, 0.08f);
    return model;
}

GameObject& Frog(GameObject& root) {
    GameObject& model = ModelOf(root);
    // A blue frog: a green one would vanish into the grass it hops on.
    Material* skin = P("frog/Skin", Color{0.2f, 0.55f, 0.95f, 1});
    Material* belly = P("frog/Belly", Color{0.75f, 0.9f, 1, 1});
    Part(model, "Body", Mesh::Sphere, skin, {0, 0.22f, 0}, {0.62f, 0.36f, 0.6f});
    // Shifted forward, the smaller belly reaches x = 0.12 + 0.22 = 0.34, just past the skin's
    // 0.31, so it shows at the front while its sides stay inside the body.
    Part(model, "Belly", Mesh::Sphere, belly, {0.12f, 0.18f, 0}, {0.44f, 0.26f, 0.46f});
    for (float side : {-1.0f, 1.0f}) {
        Part(model, "EyeBump", Mesh::Sphere, skin, {0.15f, 0.42f, side * 0.16f}, Vec3(0.2f));
        Part(model, "Leg", Mesh::Sphere, skin, {-0.18f, 0.1f, side * 0.3f}, {0.34f, 0.16f, 0.2f});
    }
    // The spread of 0.16 is that of the eye bumps above, and x and y put the eyes on their upper
    // front.
    Eyes(model, 0.22f, 0.46f, 0.16f, 0.11f);
    Part(model, "Mouth", Mesh::Cube, P("frog/Mouth", Color{0.08f, 0.2f, 0.45f, 1}), {0.3f, 0.24f, 0}, {0.04f, 0.03f, 0.3f});
    return model;
}

// The only character without Eyes: the unlit visor serves as its face.
GameObject& Robot(GameObject& root) {
    GameObject& model = ModelOf(root);
    Material* steel = P("robot/Steel", Color{0.62f, 0.66f, 0.74f, 1});
    Material* dark = P("robot/Dark", Color{0.25f, 0.27f, 0.33f, 1});
    Material* glow = P("robot/Visor", Color{0.3f, 0.95f, 1, 1}, false);
    Part(model, "Body", Mesh::Cube, steel, {0, 0.3f, 0}, {0.46f, 0.42f, 0.46f});
    Part(model, "Head", Mesh::Cube, steel, {0, 0.66f, 0}, {0.4f, 0.28f, 0.4f});
    // Centred on the head's front face at x = 0.2, so half of its 0.04 thickness stands out.
    Part(model, "Visor", Mesh::Cube, glow, {0.2f, 0.68f, 0}, {0.04f, 0.1f, 0.3f});
    // Sizes in this code take a cylinder to be two units tall at scale 1. A scale of 0.1 therefore
    // spans 0.8 to 1.0, from the top of the head to the bulb.
    Part(model, "Antenna", Mesh::Cylinder, dark, {0, 0.9f, 0}, {0.04f, 0.1f, 0.04f});
    Part(model, "Bulb", Mesh::Sphere, P("robot/Bulb", Color{1, 0.3f, 0.3f, 1}, false), {0, 1.02f, 0}, Vec3(0.09f));
    for (float side : {-1.0f, 1.0f}) {
        Part(model, "Track", Mesh::Cube, dark, {0, 0.06f, side * 0.2f}, {0.5f, 0.12f, 0.12f});
        Part(model, "Arm", Mesh::Cube, dark, {0.05f, 0.32f, side * 0.28f}, {0.12f, 0.3f, 0.08f});
    }
    return model;
}

GameObject& Bunny(GameObject& root) {
    GameObject& model = ModelOf(root);
    Material* fur = P("bunny/Fur", Color{0.96f, 0.94f, 0.98f, 1});
    Material* pink = P("bunny/Pink", Color{1, 0.6f, 0.72f, 1});
    // The 70 degree turn about z lays the upright capsule almost flat along the body, with the
    // chest a little lower than the back end.
    Part(model, "Body", Mesh::Capsule, fur, {0, 0.3f, 0}, {0.42f, 0.2f, 0.38f}, {0, 0, 70});
    Part(model, "Head", Mesh::Sphere, fur, {0.16f, 0.55f, 0}, Vec3(0.36f));
    Part(model, "Tail", Mesh::Sphere, fur, {-0.28f, 0.3f, 0}, Vec3(0.16f));
    Part(model, "Nose", Mesh::Sphere, pink, {0.34f, 0.55f, 0}, Vec3(0.07f));
    for (float side : {-1.0f, 1.0f}) {
        // The sign of side turns the tilt about x as well as the place, so both ears lean
        // outwards.
        GameObject& ear = Part(model, "Ear", Mesh::Capsule, fur, {0.1f, 0.86f, side * 0.09f}, {0.09f, 0.16f, 0.05f},
                               {side * 10, 0, 8});
        // Hung on the ear, not on the model, so it follows the ear's tilt and its numbers are
        // shares of the ear's scale: 0.25 forward is 0.25 x 0.09, about 0.02 units.
        Part(ear, "Inner", Mesh::Capsule, pink, {0.25f, 0, 0}, {0.5f, 0.85f, 0.6f});
    }
    Eyes(model, 0.28f, 0.62f, 0.1f, 0.07f);
    return model;
}

GameObject& Fox(GameObject& root) {
    GameObject& model = ModelOf(root);
    Material* fur = P("fox/Fur", Color{0.95f, 0.48f, 0.15f, 1});
    Material* white = P("fox/White", kWhite);
    Material* dark = P("fox/Dark", Color{0.2f, 0.12f, 0.1f, 1});
    Part(model, "Body", Mesh::Cube, fur, {-0.02f, 0.28f, 0}, {0.56f, 0.3f, 0.32f});
    Part(model, "Head", Mesh::Cube, fur, {0.3f, 0.48f, 0}, {0.28f, 0.26f, 0.3f});
    Part(model, "Snout", Mesh::Cube, white, {0.48f, 0.42f, 0}, {0.14f, 0.1f, 0.14f});
    Part(model, "Nose", Mesh::Cube, dark, {0.56f, 0.45f, 0}, Vec3(0.05f));
    // The 55 degree turn about z swings the capsule's upper end backwards, so the tail points up
    // and away from the body.
    GameObject& tail = Part(model, "Tail", Mesh::Capsule, fur, {-0.4f, 0.42f, 0}, {0.14f, 0.2f, 0.14f}, {0, 0, 55});
    // Measured in the tail's own scaled and turned frame: 0.9 up is 0.9 x 0.2 = 0.18 units along
    // the tail, which keeps the tip on its end if the tilt changes.
    Part(tail, "Tip", Mesh::Sphere, white, {0, 0.9f, 0}, Vec3(1.0f));
    for (float side : {-1.0f, 1.0f}) {
        Part(model, "Ear", Mesh::Cube, fur, {0.28f, 0.68f, side * 0.09f}, {0.08f, 0.16f, 0.08f}, {side * 12, 0, 0});
        // Front and back for each side gives four legs. Their height of 0.14 centred at 0.07 puts
        // the feet at y = 0.
        for (float end : {-1.0f, 1.0f})
            Part(model, "Leg", Mesh::Cube, dark, {end * 0.18f, 0.07f, side * 0.1f}, {0.08f, 0.14f, 0.08f});
    }
    Eyes(model, 0.42f, 0.52f, 0.08f, 0.06f);
    return model;
}

GameObject& Ghost(GameObject& root) {
    GameObject& model = ModelOf(root);
    // P passes on only a name, a colour and the lit flag, so the veil is set up by hand: its alpha
    // of 0.45 goes with the transparent flag.
    Material* veil = &Resources::Make<Material>("lanes/ghost/Veil", [](Material& m) {
        m.color = Color{0.85f, 0.95f, 1, 0.45f};
        m.transparent = true;
        m.lit = false;
    });
    Part(model, "Body", Mesh::Capsule, veil, {0, 0.4f, 0}, {0.42f, 0.28f, 0.42f});
    Part(model, "Ring", Mesh::Cylinder, veil, {0, 0.02f, 0}, {0.8f, 0.01f, 0.8f});
    // The eyes use the ordinary opaque materials, so they stay clear against the faint body.
    Eyes(model, 0.17f, 0.55f, 0.09f, 0.07f);
    return model;
}

// The front is at +z. The 0.62 width lies along x and fits inside a row, which is one unit deep.
GameObject& Car(GameObject& root, Color color) {
    GameObject& model = ModelOf(root);
    Material* paint = Paint("lanes/car/Paint", color);
    Part(model, "Body", Mesh::Cube, paint, {0, 0.28f, 0}, {0.62f, 0.3f, 1.25f});
    Part(model, "Cabin", Mesh::Cube, paint, {0, 0.52f, -0.08f}, {0.56f, 0.24f, 0.68f});
    // The cabin's front is at -0.08 + 0.34 = 0.26 and the pane covers 0.26 to 0.28, so its whole
    // thickness lies outside the paint. The rear pane does the same at the back.
    Part(model, "Windscreen", Mesh::Cube, P("car/Glass", kGlass), {0, 0.52f, 0.27f}, {0.5f, 0.18f, 0.02f});
    Part(model, "Rear", Mesh::Cube, P("car/Glass", kGlass), {0, 0.52f, -0.43f}, {0.5f, 0.16f, 0.02f});
    for (float side : {-1.0f, 1.0f}) {
        // Four wheels, but one lamp per side, as the lamp is outside this loop. The 90 degree turn
        // about z points the wheels' axles across the car.
        for (float end : {-1.0f, 1.0f})
            Part(model, "Wheel", Mesh::Cylinder, P("car/Tyre", kTyre), {side * 0.31f, 0.12f, end * 0.38f},
                 {0.22f, 0.05f, 0.22f}, {0, 0, 90});
        Part(model, "Lamp", Mesh::Cube, P("car/Lamp", Color{1, 0.95f, 0.6f, 1}, false), {side * 0.2f, 0.3f, 0.63f},
             {0.12f, 0.07f, 0.02f});
    }
    return model;
}

GameObject& Truck(GameObject& root, Color color) {
    GameObject& model = ModelOf(root);
    Part(model, "Cab", Mesh::Cube, Paint("lanes/truck/Cab", color), {0, 0.42f, 0.85f}, {0.7f, 0.62f, 0.6f});
    Part(model, "Windscreen", Mesh::Cube, P("car/Glass", kGlass), {0, 0.55f, 1.16f}, {0.6f, 0.22f, 0.02f});
    Part(model, "Box", Mesh::Cube, P("truck/Box", Color{0.92f, 0.92f, 0.88f, 1}), {0, 0.55f, -0.3f}, {0.74f, 0.8f, 1.6f});
    // Slightly wider than the box (0.76 against 0.74) so that it shows on both sides, and shorter
    // so that it does not come through the ends.
    Part(model, "Stripe", Mesh::Cube, Paint("lanes/truck/Stripe", color), {0, 0.55f, -0.3f}, {0.76f, 0.12f, 1.5f});
    // Three axles, one under the cab and two under the box, make six wheels.
    for (float side : {-1.0f, 1.0f})
        for (float z : {0.85f, -0.1f, -0.75f})
            Part(model, "Wheel", Mesh::Cylinder, P("car/Tyre", kTyre), {side * 0.35f, 0.14f, z}, {0.26f, 0.05f, 0.26f},
                 {0, 0, 90});
    return model;
}

// One piece of a log, one unit long in z, so pieces set one unit apart join into a longer log.
// leftEnd caps the -z side and rightEnd the +z side, whereas the player's left is +z.
GameObject& LogPiece(GameObject& piece, bool leftEnd, bool rightEnd) {
    GameObject& model = ModelOf(piece);
    Material* bark = P("log/Bark", Color{0.55f, 0.35f, 0.2f, 1});
    // Turned 90 degrees about x to lie along z; the 0.5 scale of a two-unit cylinder gives the
    // length of one unit.
    Part(model, "Trunk", Mesh::Cylinder, bark, {0, -0.17f, 0}, {0.52f, 0.5f, 0.52f}, {90, 0, 0});
    // A middle piece has neither cap. The rings are narrower than the trunk, 0.44 against 0.52,
    // which leaves a rim of bark around the cut.
    if (leftEnd || rightEnd) {
        Material* ring = P("log/Ring", Color{0.85f, 0.68f, 0.45f, 1});
        if (leftEnd) Part(model, "End", Mesh::Cylinder, ring, {0, -0.17f, -0.5f}, {0.44f, 0.01f, 0.44f}, {90, 0, 0});
        if (rightEnd) Part(model, "End", Mesh::Cylinder, ring, {0, -0.17f, 0.5f}, {0.44f, 0.01f, 0.44f}, {90, 0, 0});
    }
    return model;
}

// The root is near the nose and everything else trails towards -z, so the model is far from
// centred on it. With cars at 0 only the engine is built.
GameObject& Train(GameObject& root, int cars) {
    GameObject& model = ModelOf(root);
    Material* red = P("train/Red", Color{0.85f, 0.18f, 0.16f, 1});
    Material* cream = P("train/Cream", Color{0.95f, 0.9f, 0.75f, 1});
    Material* dark = P("train/Dark", Color{0.15f, 0.15f, 0.18f, 1});
    Part(model, "Engine", Mesh::Cube, red, {0, 0.6f, -0.9f}, {0.8f, 0.95f, 1.8f});
    Part(model, "Nose", Mesh::Cube, dark, {0, 0.4f, 0.05f}, {0.82f, 0.5f, 0.2f});
    Part(model, "Window", Mesh::Cube, P("car/Glass", kGlass), {0, 0.82f, 0.0f}, {0.6f, 0.26f, 0.04f});
    Part(model, "Light", Mesh::Sphere, P("train/Light", Color{1, 1, 0.7f, 1}, false), {0, 1.0f, 0.02f}, Vec3(0.16f));
    for (int i = 0; i < cars; ++i) {
        // Cars are 1.9 apart and 1.75 long, leaving 0.15 between one and the next. With three cars
        // the last is centred at -2.1 - 3.8 = -5.9 and the train ends at about -6.78.
        const float z = -2.1f - float(i) * 1.9f;
        // Even cars are cream, so the first one contrasts with the red engine.
        Part(model, "Car", Mesh::Cube, i % 2 ? red : cream, {0, 0.6f, z}, {0.8f, 0.9f, 1.75f});
        // A single block through the car, 0.02 wider than it, makes the windows of both sides.
        Part(model, "Windows", Mesh::Cube, P("car/Glass", kGlass), {0, 0.72f, z}, {0.82f, 0.22f, 1.4f});
    }
    return model;
}

// The height is that of the crown alone. The crown starts at 0.4, where the trunk ends, and the
// top adds a little more: a height of 1 gives a crown from 0.4 to 1.4 and a tree 1.55 tall.
GameObject& Tree(GameObject& root, float height) {
    GameObject& model = ModelOf(root);
    Part(model, "Trunk", Mesh::Cube, P("tree/Trunk", Color{0.5f, 0.32f, 0.2f, 1}), {0, 0.2f, 0}, {0.2f, 0.4f, 0.2f});
    Material* leaves = P("tree/Leaves", Color{0.2f, 0.62f, 0.28f, 1});
    Part(model, "Crown", Mesh::Cube, leaves, {0, 0.4f + height * 0.5f, 0}, {0.6f, height, 0.6f});
    Part(model, "Top", Mesh::Cube, P("tree/Top", Color{0.3f, 0.72f, 0.32f, 1}), {0, 0.45f + height, 0}, {0.4f, 0.2f, 0.4f});
    return model;
}

GameObject& Rock(GameObject& root) {
    GameObject& model = ModelOf(root);
    Material* stone = P("rock/Stone", Color{0.58f, 0.58f, 0.62f, 1});
    Part(model, "Big", Mesh::Cube, stone, {0, 0.18f, 0}, {0.6f, 0.36f, 0.55f}, {0, 18, 0});
    // Turned differently from the big stone so the two do not line up, and sunk into it: its
    // underside is at 0.30, below the big one's top at 0.36.
    Part(model, "Small", Mesh::Cube, P("rock/Light", Color{0.7f, 0.7f, 0.74f, 1}), {0.12f, 0.38f, 0.05f},
         {0.3f, 0.16f, 0.3f}, {0, 40, 0});
    return model;
}

GameObject& Bush(GameObject& root) {
    GameObject& model = ModelOf(root);
    Material* leaves = P("bush/Leaves", Color{0.25f, 0.55f, 0.22f, 1});
    Part(model, "A", Mesh::Sphere, leaves, {0, 0.2f, 0}, {0.55f, 0.4f, 0.55f});
    // Off centre and a little higher than the first ball, so the outline is uneven.
    Part(model, "B", Mesh::Sphere, leaves, {0.12f, 0.3f, 0.1f}, {0.35f, 0.3f, 0.35f});
    return model;
}

GameObject& Coin(GameObject& root, bool big) {
    GameObject& model = ModelOf(root);
    // Scales the sizes but not the height of the centre: the big coin grows around y = 0.4 and its
    // lower edge still clears the ground by about 0.12.
    const float s = big ? 1.35f : 1;
    Material* gold = P(big ? "coin/BigGold" : "coin/Gold", big ? Color{1, 0.6f, 0.15f, 1} : Color{1, 0.82f, 0.2f, 1});
    // The turn about x stands the disc on its edge, with its faces towards -z and +z.
    Part(model, "Disc", Mesh::Cylinder, gold, {0, 0.4f, 0}, {0.42f * s, 0.04f * s, 0.42f * s}, {90, 0, 0});
    // Deeper than the disc is thick (0.1 against 0.08, before scaling), so one block shows on both
    // faces.
    Part(model, "Mark", Mesh::Cube, P("coin/Mark", Color{1, 0.95f, 0.6f, 1}), {0, 0.4f, 0}, {0.08f * s, 0.22f * s, 0.1f * s});
    return model;
}

GameObject& Heart(GameObject& root) {
    GameObject& model = ModelOf(root);
    Material* red = P("heart/Red", Color{1, 0.25f, 0.35f, 1});
    for (float side : {-1.0f, 1.0f})
        Part(model, "Lobe", Mesh::Sphere, red, {0, 0.52f, side * 0.1f}, Vec3(0.24f));
    // Turned 45 degrees about x, the square stands on a corner and forms the heart's tip at about
    // y = 0.2, while its upper corner fills the space between the lobes. Thin in x, the heart is
    // seen best from the front or back.
    Part(model, "Point", Mesh::Cube, red, {0, 0.38f, 0}, {0.1f, 0.26f, 0.26f}, {45, 0, 0});
    return model;
}

GameObject& Gem(GameObject& root) {
    GameObject& model = ModelOf(root);
    Material* gem = P("gem/Gem", Color{0.35f, 0.85f, 1, 1});
    // Tilted about both x and z so that it shows corners and not a flat box.
    Part(model, "Upper", Mesh::Cube, gem, {0, 0.5f, 0}, Vec3(0.3f), {45, 0, 45});
    Part(model, "Glow", Mesh::Sphere, P("gem/Glow", Color{0.8f, 1, 1, 1}, false), {0, 0.5f, 0}, Vec3(0.14f));
    return model;
}

// The parts mirror each other about y = 0.49. The two balls of sand end at 0.50 and 0.48, and that
// small gap makes the waist; keep the pairs symmetric when changing a height.
GameObject& Hourglass(GameObject& root) {
    GameObject& model = ModelOf(root);
    Material* wood = P("hourglass/Wood", Color{0.55f, 0.3f, 0.65f, 1});
    Material* sand = P("hourglass/Sand", Color{1, 0.85f, 0.45f, 1}, false);
    Part(model, "Top", Mesh::Cylinder, wood, {0, 0.72f, 0}, {0.34f, 0.03f, 0.34f});
    Part(model, "Bottom", Mesh::Cylinder, wood, {0, 0.26f, 0}, {0.34f, 0.03f, 0.34f});
    Part(model, "UpperSand", Mesh::Sphere, sand, {0, 0.6f, 0}, {0.22f, 0.2f, 0.22f});
    Part(model, "LowerSand", Mesh::Sphere, sand, {0, 0.38f, 0}, {0.22f, 0.2f, 0.22f});
    return model;
}

}  // namespace Scenes::LaneModels
