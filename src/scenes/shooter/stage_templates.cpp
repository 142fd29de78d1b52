/*
 * Builds the objects that a shooter stage is stocked with, taking the numbers from the stage's
 * plan and the clips, models and effects from their own modules. MakeStageTemplates is the way in
 * for a whole stage, while MakeUnit can also be called alone with another design. Each maker
 * follows one pattern: create a template, give it a model and a trigger sphere, then add the
 * components with their settings. The returned struct holds plain pointers to these templates, and
 * a kind of enemy or item can appear in its lists more than once.
 */
#include "scenes/shooter/stage_templates.h"

#include "common/look_at.h"
#include "common/remove_after_time.h"
#include "platform/animation/animation.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "scenes/shooter/enemy_pace.h"
#include "scenes/shooter/shooter_clips.h"
#include "scenes/shooter/shooter_effects.h"
#include "scenes/shooter/shooter_models.h"
#include "shooter/vex_enemy.h"
#include "shooter/vex_item.h"
#include "shooter/vex_player.h"
#include "shooter/vex_shot.h"

namespace Scenes {

using namespace Platform;
using namespace Vexmoor;
namespace Clips = ShooterClips;
namespace Effects = ShooterEffects;
namespace Models = ShooterModels;

namespace {

// The callers raise the centre for models that stand on their origin; the bolt keeps it at zero.
void TriggerSphere(GameObject& object, float radius, Vec3 centre = Vec3(0)) {
    object.AddComponent<SphereCollider>([&](SphereCollider& c) {
        c.isTrigger = true;
        c.radius = radius;
        c.center = centre;
    });
}

// The damage set here is only a starting value, which MakeUnit replaces with the design's.
VexShot& MakeShot(World& world, const ShooterSounds& sounds) {
    GameObject& bolt = world.CreateTemplate("Bolt");
    bolt.SetTag(Name("Shot"));
    Models::Bolt(bolt);
    TriggerSphere(bolt, 0.3f);
    VexShot& shot = bolt.AddComponent<VexShot>([&](VexShot& s) {
        s.moveSpeed = 16;
        s.shotDamage = 5;
        s.soundHit = sounds.hit;
        s.hitEffect = Effects::Burst(world, "HitSparks", Color{1, 0.75f, 0.3f, 1}, 12, 5, 0.18f).ref();
    });
    // At speed 16 a life of 1.1 seconds gives a reach of about 17.6 units, so a change to either
    // number changes the range.
    bolt.AddComponent<VexRemoveAfterTime>([](VexRemoveAfterTime& r) { r.removeAfterTime = 1.1f; });
    return shot;
}

}  // namespace

// Each call creates its own bolt template, so the damage written to it below cannot leak into
// another unit's design.
VexPlayer& MakeUnit(World& world, const UnitDesign& design, const ShooterSounds& sounds) {
    GameObject& unit = world.CreateTemplate(design.templateName);
    // The boss's head looks for its target by this same tag.
    unit.SetTag(Name("Player"));
    GameObject& model = design.model(unit);
    GameObject& source = world.CreateObject("ShotSource", &unit);
    // The muzzle lies outside the unit's own trigger: it is about 1.35 from the trigger's centre,
    // more than the radii 0.85 and 0.3 of unit and bolt together, so a fresh shot does not start
    // in contact with its shooter.
    source.SetLocalPosition(Vec3(0, 0.6f, 1.35f));
    GameObject& smoke = world.CreateObject("Smoke", &model);
    smoke.SetLocalPosition(Vec3(0, 0.8f, 0));
    smoke.SetLocalEulerAngles(Vec3(-90, 0, 0));
    ParticleSystem& smokeEffect = smoke.AddComponent<ParticleSystem>([](ParticleSystem& p) {
        // The smoke waits for the player component, which receives it below as its low-health
        // effect.
        p.playOnAwake = false;
        p.rateOverTime = 14;
        p.startLifetime = ParticleRange(0.8f, 1.4f);
        p.startSpeed = ParticleRange(0.8f, 1.6f);
        p.startSize = ParticleRange(0.3f, 0.6f);
        p.startColor = Color{0.3f, 0.3f, 0.32f, 0.8f};
        p.shapeAngle = 15;
        p.shapeRadius = 0.3f;
        // In world space the puffs stay where they were emitted instead of turning and moving with
        // the unit.
        p.simulationSpace = ParticleSpace::World;
        p.colorOverLifetime = true;
        p.colorOverLifetimeEnd = Color{1, 1, 1, 0};
        p.sizeOverLifetimeEnd = 2;
    });
    TriggerSphere(unit, 0.85f, Vec3(0, 0.5f, 0));
    unit.AddComponent<Animation>([](Animation& a) {
        a.clip = &Clips::UnitSpawn();
        a.clips = {&Clips::UnitIdle(), &Clips::UnitDie()};
    });
    VexShot& shot = MakeShot(world, sounds);
    shot.shotDamage = design.shotDamage;
    return unit.AddComponent<VexPlayer>([&](VexPlayer& p) {
        p.playerName = design.playerName;
        // The player holds the shot template itself, so this pointer relies on the template
        // staying alive as long as the unit is in use.
        p.shotObject = &shot;
        p.shotSource = source.ref();
        p.shootEffect = Effects::Muzzle(world).ref();
        p.fireRate = design.fireRate;
        p.rotateSpeed = 10;
        p.health = design.health;
        p.lowHealthEffect = &smokeEffect;
        p.deathEffect = Effects::Debris(world, "UnitDebris", design.debris, 10, 0.32f, 3000, nullptr).ref();
        p.spawnAnimation = &Clips::UnitSpawn();
        p.idleAnimation = &Clips::UnitIdle();
        p.dieAnimation = &Clips::UnitDie();
        p.soundDie = sounds.playerDeath;
    });
}

namespace {

// The enemy's clips; their object walks once the spawn clip is through.
void AnimateEnemy(VexEnemy& e, AnimationClip& spawn, AnimationClip& hurt) {
    // Spawn and hurt are passed in because they differ: the boss has its own spawn clip, and the
    // hurt clip depends on the kind's name and skin. Move and attack are shared by all enemies.
    e.spawnAnimation = &spawn;
    e.hurtAnimation = &hurt;
    e.moveAnimation = &Clips::EnemyMove();
    e.attackAnimation = &Clips::EnemyAttack();
}

constexpr float kEnemyLookScale = 1.3f;

// Ordinary enemies and the boss share this path; the flag picks the model, the trigger's share of
// the size, the spawn clip and how heavy the debris is.
VexEnemy& MakeEnemy(World& world, const EnemyKind& kind, const ShooterSounds& sounds, bool boss) {
    GameObject& root = world.CreateTemplate(kind.name);
    if (boss) {
        // The boss model has to contain a child named Head, because the result of the lookup is
        // used directly.
        GameObject& model = Models::Boss(root, kind);
        // The boss's head keeps an eye on the player's unit.
        model.Find("Head")->AddComponent<VexLookAt>([](VexLookAt& l) {
            l.lookAtTag = "Player";
            l.alwaysLookAtTarget = true;
        });
    } else {
        // The model is drawn larger than the enemy's body for readability on a phone; the
        // trigger keeps the kind's size, so the rules do not change.
        EnemyKind look = kind;
        // Only the copy grows, since the trigger below still reads the kind's size: a kind of size
        // 1 is drawn at 1.3 but keeps a trigger radius of 0.5.
        look.size *= kEnemyLookScale;
        Models::Enemy(root, look);
    }
    // The centre sits at half the size, so an ordinary enemy's sphere just touches the ground:
    // size 2 gives radius 1 at height 1. The boss's sphere is wider, radius 1.5 at that size, and
    // dips below the ground.
    TriggerSphere(root, (boss ? 0.75f : 0.5f) * kind.size, Vec3(0, 0.5f * kind.size, 0));
    // The clips are registered from the start: a shot may reach a new enemy in the physics step
    // before its own set-up runs.
    AnimationClip& spawn = boss ? Clips::BossSpawn() : Clips::EnemySpawn();
    AnimationClip& hurt = Clips::EnemyHurt(kind.name, kind.skin);
    root.AddComponent<Animation>([&](Animation& a) {
        // No clip starts by itself; the enemy component is handed the same clips by AnimateEnemy.
        a.playAutomatically = false;
        a.clips = {&spawn, &hurt, &Clips::EnemyMove(), &Clips::EnemyAttack()};
    });
    VexEnemy& enemy = root.AddComponent<VexEnemy>([&](VexEnemy& e) {
        e.health = kind.health;
        e.damage = kind.damage;
        e.bonus = kind.bonus;
        e.hurtTime = 0.3f;
        AnimateEnemy(e, spawn, hurt);
        // The joined name is a temporary that lives until the end of this statement, so its
        // characters are valid during the call only.
        e.deathEffect = Effects::Debris(world, (kind.name + "Debris").c_str(), kind.skin, boss ? 14 : 7,
                                        boss ? 0.45f : 0.26f, boss ? 4000 : 1600, sounds.enemyDeath)
                            .ref();
        e.soundHitTarget = sounds.playerHurt;
        e.soundHurt = sounds.enemyHurt;
    });
    root.AddComponent<EnemyPace>([&](EnemyPace& p) { p.pace = kind.pace; });
    return enemy;
}

// The items differ in their model, burst colour and touch functions; trigger, clips, pickup sound
// and lifetime are common to them.
VexItem& MakeItem(World& world, const char* name, GameObject& (*model)(GameObject&), Color burst,
                  std::vector<Types::TouchFunction> touch, const ShooterSounds& sounds) {
    GameObject& root = world.CreateTemplate(name);
    model(root);
    TriggerSphere(root, 0.75f, Vec3(0, 0.6f, 0));
    root.AddComponent<Animation>([](Animation& a) {
        a.playAutomatically = false;
        a.clips = {&Clips::ItemSpawn(), &Clips::ItemIdle(), &Clips::ItemVanish()};
    });
    VexItem& item = root.AddComponent<VexItem>([&](VexItem& i) {
        // The list is moved out of the parameter, which the lambda holds by reference, so the
        // set-up has to run once and before this function returns.
        i.touchFunctions = std::move(touch);
        i.pickupEffect = Effects::Burst(world, (std::string(name) + "Burst").c_str(), burst, 24, 6, 0.22f).ref();
        i.spawnAnimation = &Clips::ItemSpawn();
        i.idleAnimation = &Clips::ItemIdle();
        i.soundPickup = sounds.pickup;
    });
    // An item left lying goes after 11 seconds, with the vanish clip as its removal animation.
    root.AddComponent<VexRemoveAfterTime>([](VexRemoveAfterTime& r) {
        r.removeAfterTime = 11;
        r.removeAnimation = &Clips::ItemVanish();
    });
    return item;
}

}  // namespace

// The enemies are built one template per kind, however often the kind is listed, so a change to a
// template affects every entry that points to it.
StageTemplates MakeStageTemplates(World& world, const StagePlan& stage, const ShooterSounds& sounds) {
    StageTemplates t{};
    UnitDesign warden;
    // Health is the one stat the stage decides; the rest of the design keeps its defaults.
    warden.health = stage.playerHealth;
    t.player = &MakeUnit(world, warden, sounds);
    for (const EnemyKind& kind : stage.enemies) {
        VexEnemy& enemy = MakeEnemy(world, kind, sounds, false);
        // Weight becomes repetition, so that an even draw from the list respects it: weights 3 and
        // 1 give four entries, and the first kind comes up three times in four. A weight of 0
        // leaves the kind out of the list.
        for (int i = 0; i < kind.weight; ++i) t.enemies.push_back(&enemy);
    }
    t.boss = &MakeEnemy(world, stage.boss, sounds, true).gameObject();

    // Each touch entry gives a function's name, its target and the number that goes with it, so
    // the coin's entry carries a score of 100.
    VexItem& coin = MakeItem(world, "Coin", &Models::Coin, Color{1, 0.85f, 0.3f, 1},
                             {{"ChangeScore", "GameController", 100}}, sounds);
    VexItem& gem = MakeItem(world, "Multiplier", &Models::Multiplier, Color{0.4f, 0.9f, 1, 1},
                            {{"ActivatePowerup", "GameController", float(kMultiplierPowerup)}}, sounds);
    VexItem& bomb = MakeItem(world, "Bomb", &Models::Bomb, Color{1, 0.4f, 0.2f, 1}, {{"KillAll", "GameController", 0}}, sounds);
    // An even draw from these five entries gives a coin three times in five, and the multiplier
    // and the bomb once in five each.
    t.items = {&coin, &coin, &coin, &gem, &bomb};

    t.enemyPopup = &Effects::Popup(world, "BonusPopup", Color{1, 0.9f, 0.35f, 1}, 0.55f);
    t.rockPopup = &Effects::Popup(world, "RockPopup", Color{1, 0.6f, 0.2f, 1}, 0.8f);
    t.rockDebris = &Effects::Debris(world, "RockDebris", stage.look.crackedRock, 9, 0.4f, 3000, sounds.rockBreak);
    return t;
}

}  // namespace Scenes
