/*
 * Turns a table of four units into the shop's list of items. A row pairs a design, which carries a
 * pointer to the function that builds the unit's look, with a price and a mark for already owned;
 * MakeUnit makes a player from the design, and that player's object goes into the item. The look
 * functions here follow one pattern: they create a "Model" node under the given root, hang the
 * parts from it and return it.
 */
#include "scenes/shooter/shop_units.h"

#include <cmath>

#include "platform/render/primitive_mesh.h"
#include "scenes/shooter/shooter_models.h"
#include "scenes/shooter/stage_templates.h"
#include "shooter/vex_player.h"

namespace Scenes {

using namespace Platform;
using Mesh = PrimitiveMesh;
namespace Models = ShooterModels;

namespace {

// Every unit's moving parts sit under "Model", its turret at "Model/Turret", as the unit clips
// expect; the turret's barrel points along +z towards the shot source.
GameObject& ModelOf(GameObject& root) { return root.world().CreateObject("Model", &root); }

// A light, quick unit: a slim red hull on three struts with twin barrels.
GameObject& Striker(GameObject& root) {
    GameObject& model = ModelOf(root);
    Material* hull = Models::Paint("shooter/striker/Hull", Color{0.85f, 0.22f, 0.18f, 1});
    Material* dark = Models::Paint("shooter/striker/Dark", Color{0.12f, 0.08f, 0.08f, 1});
    Material* light = Models::Paint("shooter/striker/Light", Color{1, 0.85f, 0.4f, 1}, false);
    // Sine gives x and cosine gives z, so the angles 60, 180 and 300 put the struts near (0.48,
    // 0.28), (0, -0.55) and (-0.48, 0.28): one at the back, and the front gap under the barrels.
    for (int i = 0; i < 3; ++i) {
        const float a = glm::radians(float(i) * 120 + 60);
        Models::Part(model, "Strut", Mesh::Cylinder, dark, {std::sin(a) * 0.55f, 0.15f, std::cos(a) * 0.55f},
                     {0.18f, 0.15f, 0.18f});
    }
    Models::Part(model, "Deck", Mesh::Cylinder, hull, {0, 0.32f, 0}, {1.05f, 0.06f, 1.05f});
    // Keep this name and this parent, or the unit clips no longer find the turret by its path. The
    // barrels and visor hang from the turret so that they turn with it.
    GameObject& turret = Models::Part(model, "Turret", Mesh::Sphere, hull, {0, 0.55f, 0}, {0.7f, 0.5f, 0.95f});
    for (float side : {-0.16f, 0.16f})
        Models::Part(turret, "Barrel", Mesh::Cube, dark, {side, 0.05f, 0.8f}, {0.12f, 0.12f, 0.9f});
    Models::Part(turret, "Visor", Mesh::Cube, light, {0, 0.18f, 0.35f}, {0.5f, 0.12f, 0.15f});
    return model;
}

// A heavy unit: a broad green base with treads and a big squat turret with a thick gun.
GameObject& Bastion(GameObject& root) {
    GameObject& model = ModelOf(root);
    Material* armour = Models::Paint("shooter/bastion/Armour", Color{0.3f, 0.5f, 0.25f, 1});
    Material* tread = Models::Paint("shooter/bastion/Tread", Color{0.1f, 0.1f, 0.1f, 1});
    Material* brass = Models::Paint("shooter/bastion/Brass", Color{0.8f, 0.65f, 0.3f, 1});
    for (float side : {-0.75f, 0.75f})
        Models::Part(model, "Tread", Mesh::Cube, tread, {side, 0.18f, 0}, {0.4f, 0.36f, 1.7f});
    Models::Part(model, "Hull", Mesh::Cube, armour, {0, 0.3f, 0}, {1.3f, 0.3f, 1.5f});
    GameObject& turret = Models::Part(model, "Turret", Mesh::Cube, armour, {0, 0.55f, 0}, {0.95f, 0.4f, 0.95f});
    // A cylinder stands along y, so its middle scale sets the gun's length. The 90 degree turn
    // about x lays it along z; without it the gun would point up.
    Models::Part(turret, "Barrel", Mesh::Cylinder, brass, {0, 0.05f, 1.05f}, {0.36f, 0.55f, 0.36f}, {90, 0, 0});
    Models::Part(turret, "Hatch", Mesh::Cylinder, brass, {0, 0.6f, -0.15f}, {0.45f, 0.1f, 0.45f});
    return model;
}

// A long-range unit: a dark violet spire ringed by glowing bands, with one long lance.
GameObject& Phantom(GameObject& root) {
    GameObject& model = ModelOf(root);
    Material* body = Models::Paint("shooter/phantom/Body", Color{0.32f, 0.18f, 0.5f, 1});
    Material* glow = Models::Paint("shooter/phantom/Glow", Color{0.75f, 0.5f, 1, 1}, false);
    Material* steel = Models::Paint("shooter/phantom/Steel", Color{0.6f, 0.62f, 0.7f, 1});
    Models::Part(model, "Base", Mesh::Sphere, body, {0, 0.2f, 0}, {1.2f, 0.4f, 1.2f});
    Models::Part(model, "Ring", Mesh::Cylinder, glow, {0, 0.32f, 0}, {1.4f, 0.02f, 1.4f});
    GameObject& turret = Models::Part(model, "Turret", Mesh::Sphere, body, {0, 0.55f, 0}, {0.7f, 0.9f, 0.7f});
    Models::Part(turret, "Lance", Mesh::Cube, steel, {0, 0.05f, 1.0f}, {0.12f, 0.12f, 1.4f});
    // The lance is centred at 1.0 and is 1.4 long, so it ends at 1.0 + 0.7 = 1.7, where the tip
    // sits. Change the two together.
    Models::Part(turret, "Tip", Mesh::Sphere, glow, {0, 0.05f, 1.7f}, Vec3(0.2f));
    Models::Part(turret, "Eye", Mesh::Sphere, glow, {0, 0.2f, 0.3f}, Vec3(0.3f));
    return model;
}

struct ForSale {
    UnitDesign design;
    int price;
    bool owned;
};

}  // namespace

std::vector<Vexmoor::Types::ShopItem> MakeShopUnits(World& world, const ShooterSounds& sounds) {
    // The order of the rows is the order of the returned items.
    const ForSale units[] = {
        {{"VexUnit_Warden", "Warden", 5, 5, 0.2f, &Models::Unit, Color{0.15f, 0.75f, 0.8f, 1}}, 0, true},
        {{"VexUnit_Striker", "Striker", 3, 6, 0.14f, &Striker, Color{0.85f, 0.22f, 0.18f, 1}}, 2000, false},
        {{"VexUnit_Bastion", "Bastion", 8, 5, 0.3f, &Bastion, Color{0.3f, 0.5f, 0.25f, 1}}, 6000, false},
        {{"VexUnit_Phantom", "Phantom", 4, 8, 0.24f, &Phantom, Color{0.55f, 0.35f, 0.85f, 1}}, 15000, false},
    };
    std::vector<Vexmoor::Types::ShopItem> items;
    for (const ForSale& u : units) {
        Vexmoor::VexPlayer& player = MakeUnit(world, u.design, sounds);
        // The middle value is 1 for a unit owned from the start and 0 for one still to buy: the
        // Striker's item holds 0 and 2000, the Warden's 1 and 0.
        items.push_back({&player.gameObject(), u.owned ? 1 : 0, u.price});
    }
    return items;
}

}  // namespace Scenes
