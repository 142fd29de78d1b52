/*
 * Builds the templates that the garden's spawner copies: one character, a weighted list of
 * critters and a weighted list of items. MakeGardenTemplates reads the plan and calls the maker
 * functions, which create a template, hang its model under it, add a trigger sphere and then the
 * components that drive it. Coins, gems and power-up tokens share one maker and differ in model,
 * touch message, effect and sound. The order in which components are added matters, since some
 * hold a pointer to an earlier one or correct what an earlier one has set.
 */
#include "scenes/coinchase/garden_templates.h"

#include "scenes/coinchase/lawn_wander.h"

#include <functional>
#include <string>

#include "coinchase/coinchase_keys.h"
#include "coinchase/pel_enemy.h"
#include "coinchase/pel_item.h"
#include "coinchase/pel_player.h"
#include "common/randomize_color.h"
#include "common/remove_after_time.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "scenes/coinchase/garden_clips.h"
#include "scenes/coinchase/garden_effects.h"
#include "scenes/coinchase/garden_models.h"
#include "scenes/coinchase/lawn_wander.h"

namespace Scenes {

using namespace Platform;
using namespace Pelbrook;
namespace Clips = GardenClips;
namespace Effects = GardenEffects;
namespace Models = GardenModels;

namespace {

void TriggerSphere(GameObject& object, float radius, Vec3 centre) {
    object.AddComponent<SphereCollider>([&](SphereCollider& c) {
        c.isTrigger = true;
        c.radius = radius;
        c.center = centre;
    });
}

// Returns the first entry for this power, or null when the plan leaves it out. The pointer goes
// into the plan's vector, so it is good only while that vector stays unchanged.
const PowerPlan* Find(const GardenPlan& plan, Power power) {
    for (const PowerPlan& p : plan.powers)
        if (p.power == power) return &p;
    return nullptr;
}

float Seconds(const GardenPlan& plan, Power power, float otherwise) {
    const PowerPlan* p = Find(plan, power);
    return p ? p->seconds : otherwise;
}

// The animator is added before PelPlayer because the player keeps its address. Shield and aura are
// built on the same root and handed over as references, so the player can show and hide them.
GameObject& MakeCharacter(World& world, const GardenPlan& plan, const GardenSounds& sounds) {
    GameObject& root = world.CreateTemplate("Pip");
    root.SetTag(Name(Keys::kPlayerTag));
    Models::Character(root);
    GameObject& shield = Models::Shield(root);
    GameObject& aura = Models::Aura(root);
    TriggerSphere(root, 0.42f, Vec3(0, 0.45f, 0));
    Animator& animator = root.AddComponent<Animator>([](Animator& a) { a.controller = &Clips::CharacterStates(); });
    root.AddComponent<PelPlayer>([&](PelPlayer& p) {
        p.animatorObject = &animator;
        p.moveSpeed = plan.characterSpeed;
        // The last argument is used only if the plan has no such power. With the garden's plan the
        // three times are 6, 6 and 7 seconds, not 4, 5 and 6.
        p.killerLastTime = Seconds(plan, Power::Killer, 4);
        p.immortalLastTime = Seconds(plan, Power::Shield, 5);
        p.tinyLastTime = Seconds(plan, Power::Tiny, 6);
        p.deathEffect = Effects::Burst(world, "Feathers", Color{1, 0.82f, 0.3f, 1}, 40, 6, 0.3f, sounds.death).ref();
        p.killerEffect = aura.ref();
        p.immortalEffect = shield.ref();
    });
    return root;
}

GameObject& MakeCritter(World& world, const CritterKind& kind, const GardenSounds& sounds) {
    GameObject& root = world.CreateTemplate(kind.name);
    Models::Critter(root, kind);
    // Radius and height both scale with the kind, so the sphere keeps its fit on the model. A
    // hedgehog of size 1.25 gets radius 0.525 centred at height 0.5.
    TriggerSphere(root, 0.42f * kind.size, Vec3(0, 0.4f * kind.size, 0));
    Animator& animator = root.AddComponent<Animator>([](Animator& a) { a.controller = &Clips::CritterStates(); });
    root.AddComponent<PelEnemy>([&](PelEnemy& e) {
        e.animatorObject = &animator;
        e.changeTargetTime = kind.wander;
        e.moveSpeed = kind.speed;
        e.touchFunctions = {Types::TouchFunction{"Die", Keys::kTouchTarget, 0}};
        e.soundHitTarget = sounds.bump;
        e.dieParticle = Effects::Pop(world, (kind.name + "Pop").c_str(), kind.skin, sounds.kill).ref();
    });
    // Must come after PelEnemy. Both take the area through SetGameAreaLimits, and this one
    // overwrites the critter's limits with the narrowed area; in the other order the full area
    // would win.
    root.AddComponent<LawnWander>([&](LawnWander& w) { w.margin = kind.lawnMargin; });
    return root;
}

GameObject& MakeItem(World& world, const char* name, const std::function<void(GameObject&)>& model,
                     std::vector<Types::TouchFunction> touch, GameObject& pickup, AudioClip* sound, float life) {
    GameObject& root = world.CreateTemplate(name);
    model(root);
    TriggerSphere(root, 0.5f, Vec3(0, 0.55f, 0));
    // Nothing plays by itself: PelItem is given the spawn and idle clips, and the removal timer
    // the vanish clip.
    root.AddComponent<Animation>([](Animation& a) {
        a.playAutomatically = false;
        a.clips = {&Clips::ItemSpawn(), &Clips::ItemIdle(), &Clips::ItemVanish()};
    });
    root.AddComponent<PelItem>([&](PelItem& i) {
        // `touch` was taken by value, so its contents can be moved out here; it is empty
        // afterwards.
        i.touchFunctions = std::move(touch);
        i.pickupEffect = pickup.ref();
        i.spawnAnimation = &Clips::ItemSpawn();
        i.idleAnimation = &Clips::ItemIdle();
        i.soundPickup = sound;
    });
    root.AddComponent<PelRemoveAfterTime>([&](PelRemoveAfterTime& r) {
        r.removeAfterTime = life;
        r.removeAnimation = &Clips::ItemVanish();
    });
    return root;
}

Types::Spawn Entry(GameObject& object, int weight) {
    Types::Spawn s;
    s.spawnObject = object.ref();
    s.spawnChance = weight;
    return s;
}

}  // namespace

GardenTemplates MakeGardenTemplates(World& world, const GardenPlan& plan, const GardenSounds& sounds) {
    GardenTemplates t{};
    t.character = &MakeCharacter(world, plan, sounds);
    for (const CritterKind& kind : plan.critters) t.critters.push_back(Entry(MakeCritter(world, kind, sounds), kind.weight));

    // The coin's value goes both into the score message and into the pickup effect, so a change in
    // the plan reaches the two together.
    GameObject& coin = MakeItem(world, "Coin", Models::Coin, {{"ChangeScore", Keys::kGameControllerTag, float(plan.coinValue)}},
                                Effects::Pickup(world, "CoinBurst", Color{1, 0.85f, 0.3f, 1}, plan.coinValue), sounds.coin,
                                plan.itemLife);
    GameObject& gem = MakeItem(world, "Gem", Models::Gem, {{"ChangeScore", Keys::kGameControllerTag, float(plan.gemValue)}},
                               Effects::Pickup(world, "GemBurst", Color{0.6f, 0.95f, 1, 1}, plan.gemValue), sounds.gem,
                               plan.itemLife);
    // The path has to match the names the gem model gives its children, as the result is used
    // without a check.
    gem.Find("Model/Gem")->AddComponent<PelRandomizeColor>([](PelRandomizeColor& r) {
        r.colorList = {{0.35f, 0.85f, 1, 1}, {1, 0.35f, 0.55f, 1}, {0.6f, 1, 0.4f, 1}, {0.75f, 0.5f, 1, 1}, {1, 0.6f, 0.2f, 1}};
    });
    t.items = {Entry(coin, plan.coinWeight), Entry(gem, plan.gemWeight)};

    // The message carries the position in `plan.powers`, while the template's name uses the enum
    // value. The controller starts powers by index, so the plan's order must match its list: Tiny
    // is fifth in both, giving argument 4 and name "Power4". Reordering the plan alone would make
    // tokens start the wrong power.
    for (std::size_t i = 0; i < plan.powers.size(); ++i) {
        const PowerPlan& p = plan.powers[i];
        const std::string name = std::string("Power") + std::to_string(int(p.power));
        GameObject& token = MakeItem(
            world, name.c_str(), [&](GameObject& root) { Models::PowerToken(root, p.power, p.color); },
            {{"ActivatePowerup", Keys::kGameControllerTag, float(i)}},
            Effects::Pickup(world, (name + "Burst").c_str(), p.color, 0), sounds.power, plan.itemLife);
        t.items.push_back(Entry(token, p.weight));
    }
    return t;
}

}  // namespace Scenes
