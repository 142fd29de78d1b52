/*
 * Turns a LanePlan and a LaneSounds set into the templates of a lane level, and builds two objects
 * that stand in the world directly: the side limits and the death line. MakeLaneTemplates works
 * from the leaves up: scenery, cars, logs and the train come first, because the lane templates
 * keep references to them in their LaneScatter or DunLane component. What happens on contact is
 * set up as data: a trigger collider is paired with a DunBlock whose touch functions name a
 * message, a receiver and a number. A lane is one unit deep along x, traffic runs along z, and
 * grass has its surface at y 0.
 */
#include "scenes/lanes/lane_templates.h"

#include <string>

#include "common/randomize_color.h"
#include "lanes/dun_animate_colors.h"
#include "lanes/dun_block.h"
#include "lanes/dun_lane.h"
#include "lanes/dun_randomize_transform.h"
#include "lanes/dun_removal.h"
#include "lanes/dun_strip_return.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "scenes/lanes/lane_clips.h"
#include "scenes/lanes/lane_collider_window.h"
#include "scenes/lanes/lane_effects.h"
#include "scenes/lanes/lane_models.h"
#include "scenes/lanes/lane_scatter.h"
#include "scenes/lanes/lane_widgets.h"
#include "scenes/shooter/shooter_models.h"

namespace Scenes {

using namespace Platform;
using namespace Dunmarra;
using Mesh = PrimitiveMesh;
using ShooterModels::Paint;
using ShooterModels::Part;
namespace Models = LaneModels;
namespace Effects = LaneEffects;

namespace {

constexpr float kLaneLength = 40;  // the ground of a lane, across the strip and well beyond
constexpr float kPathEnd = 12;     // traffic turns back out of sight, beyond this
// Much further out than kPathEnd because a train's origin is near its nose and the body trails
// 7.65 behind. At 26 the tail is at 18.35, far off the strip; at 12 it would still be at 4.35,
// right beside it.
constexpr float kTrainPathEnd = 26;
constexpr float kStormDepth = 24;  // the death line's storm, behind its front
// Whoever is about stands on the strip or just off it (a rider is lost at the outer edges), so
// the water and the storm take only there: a trigger no longer than that meets little else.
constexpr float kSinkLength = 14;  // also the finish line's
// Shorter than the 24 that is drawn: a character more than about 8 behind the front stands in the
// visible storm but outside its trigger.
constexpr float kStormReach = 8;   // how deep behind its front the storm takes
constexpr float kStormWidth = 14;

// Size and centre are in the object's own space, so callers put this on a root or a plain child,
// not on one of the scaled mesh parts.
void Trigger(GameObject& object, Vec3 size, Vec3 centre) {
    object.AddComponent<BoxCollider>([&](BoxCollider& c) {
        c.isTrigger = true;
        c.size = size;
        c.center = centre;
    });
}

// Each entry reads as message, receiver, number. The component is returned so that callers can add
// what differs between blocks, such as the hit sound, the effect or the removal after a touch.
DunBlock& Block(GameObject& object, std::vector<Types::TouchFunction> functions) {
    return object.AddComponent<DunBlock>([&](DunBlock& b) { b.touchFunctions = std::move(functions); });
}

// A lane or a pick-up: removed once behind the camera; its colliders sleep while it is far.
void RemoveBehind(GameObject& object) {
    object.AddComponent<DunRemoveAfterDistance>([](DunRemoveAfterDistance& r) { r.distance = kRemoveBehind; });
    object.AddComponent<LaneWake>();
}

GameObject& Ground(GameObject& lane, const char* name, Color color, float top = 0) {
    return Part(lane, name, Mesh::Cube, Paint((std::string("lanes/ground/") + name).c_str(), color),
                Vec3(0, top - 0.15f, 0), Vec3(1.0f, 0.3f, kLaneLength));
}

// A tree, rock or bush: its look, turned and sized a little differently each time.
GameObject& Scenery(World& world, const std::string& name, GameObject& (*model)(GameObject&)) {
    GameObject& root = world.CreateTemplate(name);
    GameObject& look = model(root);
    look.AddComponent<DunRandomizeTransform>([](DunRandomizeTransform& r) {
        // Zero ranges for x and z keep the thing upright; it turns only about the vertical axis.
        r.rotationRangeX = r.rotationRangeZ = Vec2(0, 0);
        r.rotationRangeY = Vec2(-25, 25);
        r.scaleRangeX = Vec2(0.9f, 1.15f);
    });
    return root;
}

// On the strip, the same scenery pushes a hop back.
GameObject& Obstacle(World& world, const char* name, GameObject& (*model)(GameObject&), const LaneSounds& sounds) {
    GameObject& root = Scenery(world, name, model);
    // The box reaches 0.31 from the centre of its place, leaving 0.19 to the place's border, so
    // someone standing on the next place is not touched. Wider boxes would begin to push back hops
    // that merely pass alongside.
    Trigger(root, Vec3(0.62f, 1, 0.62f), Vec3(0, 0.5f, 0));
    DunBlock& block = Block(root, {{"CancelMove", "Player", 0.15f}});
    block.soundHit = sounds.bump;
    return root;
}

// These wrappers fix the height, because Scenery and Obstacle take a plain pointer to a function
// with the root as its one argument.
GameObject& TallTree(GameObject& root) { return Models::Tree(root, 0.9f); }
GameObject& ShortTree(GameObject& root) { return Models::Tree(root, 0.5f); }

// The template itself holds just ground and tufts; the trees and rocks are placed by its
// LaneScatter at start. `start` makes the variant for the beginning of a level.
GameObject& GrassLane(World& world, const char* name, Color color, const std::vector<ObjectRef>& obstacles,
                      const std::vector<ObjectRef>& dressing, bool start) {
    GameObject& lane = world.CreateTemplate(name);
    Ground(lane, "Grass", color);
    // Flowers and tufts give the grass some texture.
    Material* tuft = Paint("lanes/ground/Tuft", Color{color.r * 0.85f, color.g * 0.9f, color.b * 0.8f, 1});
    // The spread is arithmetic, not random, so lanes from one template share it: for i = 0..4 the
    // x offsets are -0.3, -0.1, 0.1, 0.3, -0.2 and z runs from -7.6 to 8.4 in steps of 4. The
    // extra 0.4 keeps tufts off the whole-number places where obstacles stand.
    for (int i = 0; i < 5; ++i)
        Part(lane, "Tuft", Mesh::Cube, tuft, Vec3(float((i * 37) % 7 - 3) * 0.1f, 0.02f, float(i * 4 - 8) + 0.4f),
             Vec3(0.18f, 0.05f, 0.18f));
    lane.AddComponent<LaneScatter>([&](LaneScatter& s) {
        s.obstacles = obstacles;
        s.scenery = dressing;
        s.clearMiddle = start;
        // With the scatter's default strip of nine places, 0.22 gives about two obstacles a lane.
        // A chance of 0 leaves the strip of a start lane empty.
        s.density = start ? 0.0f : 0.22f;
    });
    RemoveBehind(lane);
    return lane;
}

GameObject& CarTemplate(World& world, const char* name, Color color, bool truck, const LaneSounds& sounds) {
    GameObject& car = world.CreateTemplate(name);
    if (truck) Models::Truck(car, color);
    else Models::Car(car, color);
    // The truck's box is shifted forward and spans z -1.05 to 1.35; the car's is even, -0.625 to
    // 0.625. Both stay well under 1 wide in x, so traffic does not touch someone waiting in the
    // next lane.
    Trigger(car, truck ? Vec3(0.72f, 0.9f, 2.4f) : Vec3(0.62f, 0.7f, 1.25f), truck ? Vec3(0, 0.45f, 0.15f) : Vec3(0, 0.35f, 0));
    // Cars, trains, water and storm send the same "Die" message; the number alone tells the kinds
    // of death apart. It travels in a float slot, hence the cast.
    DunBlock& block = Block(car, {{"Die", "Player", float(Effects::kRunOver)}});
    block.soundHit = sounds.horn;
    return car;
}

GameObject& RoadLane(World& world, const LanePlan& plan, const std::vector<ObjectRef>& cars, const std::vector<ObjectRef>& trucks,
                     const char* name, bool withTrucks) {
    GameObject& lane = world.CreateTemplate(name);
    Ground(lane, "Road", plan.look.road, -0.02f);
    Material* line = Paint("lanes/ground/Line", Color{0.95f, 0.95f, 0.85f, 1}, false);
    // Thirteen dashes from z -12 to 12, lying on the road: the surface is at -0.02 and a dash
    // fills -0.02 to 0. Their outer edge at x 0.49 stays just inside the lane.
    for (int i = -6; i <= 6; ++i) Part(lane, "Dash", Mesh::Cube, line, Vec3(0.46f, -0.01f, float(i) * 2), Vec3(0.06f, 0.02f, 0.8f));
    lane.AddComponent<DunLane>([&](DunLane& l) {
        l.laneStart = Vec3(0, 0, -kPathEnd);
        l.laneEnd = Vec3(0, 0, kPathEnd);
        l.movingObjects = cars;
        if (withTrucks) l.movingObjects.insert(l.movingObjects.end(), trucks.begin(), trucks.end());
        l.movingObjectsNumber = Vec2(1, 3.6f);
        l.minimumObjectGap = 1.6f;
        // The lane has one speed range for whatever it carries, so cars that share a lane with
        // trucks drive at truck pace: 0.9 to 1.6 with the plan's defaults instead of 1.2 to 2.4.
        l.moveSpeed = withTrucks ? plan.truckSpeed : plan.carSpeed;
    });
    RemoveBehind(lane);
    return lane;
}

GameObject& LogTemplate(World& world, int pieces, const LaneSounds& sounds) {
    GameObject& log = world.CreateTemplate("Log" + std::to_string(pieces));
    for (int i = 0; i < pieces; ++i) {
        GameObject& piece = world.CreateObject("Piece" + std::to_string(i), &log);
        // Centres the row of pieces on the log's root: two pieces lie at z -0.5 and 0.5, three at
        // -1, 0 and 1, four from -1.5 to 1.5. The boxes are exactly one unit long, so they join
        // without a gap that a rider could fall through.
        piece.SetLocalPosition(Vec3(0, Models::kLogTop, float(i) - float(pieces - 1) * 0.5f));
        Models::LogPiece(piece, i == 0, i == pieces - 1);
        // The rider stays inside its piece's box, so a hop along the log meets only the next piece.
        Trigger(piece, Vec3(0.82f, 0.8f, 1.0f), Vec3(0, 0, 0));
        DunBlock& block = Block(piece, {{"AttachToThis", "TouchTarget", 0}});
        // Needs at least one hop sound in the set; `hops` must not be empty here.
        block.soundHit = sounds.hops[0];
    }
    return log;
}

GameObject& RiverLane(World& world, const LanePlan& plan, const std::vector<ObjectRef>& logs) {
    GameObject& lane = world.CreateTemplate("River");
    // The water's surface is at y -0.1, a little below the banks. It gets a material of its own,
    // set to the plan's colour, because the animation below keeps changing it.
    GameObject& water = Part(lane, "Water", Mesh::Cube, &Resources::Make<Material>("lanes/ground/Water", [&](Material& m) {
                                 m.color = plan.look.water;
                             }),
                             Vec3(0, -0.2f, 0), Vec3(1.0f, 0.2f, kLaneLength));
    // The water shimmers between two blues; all rivers share the one material.
    water.AddComponent<DunAnimateColors>([&](DunAnimateColors& a) {
        a.colorList = {plan.look.water, plan.look.waterShine};
        a.changeTime = 1.6f;
        a.changeSpeed = 0.8f;
    });
    // Whoever is not on a log when a hop ends in the lane's middle sinks: the trigger is a thin
    // slab at the surface, narrower than a log, so a log always catches a hop first.
    GameObject& sink = world.CreateObject("Sink", &lane);
    // In numbers: a hop along x meets a log's box 0.41 from the lane's middle and the sink only at
    // 0.15. Keep that order when changing either width, or landing on a log could drown the
    // character.
    Trigger(sink, Vec3(0.3f, 0.3f, kSinkLength), Vec3(0, -0.1f, 0));
    Block(sink, {{"Die", "Player", float(Effects::kSplash)}});
    lane.AddComponent<DunLane>([&](DunLane& l) {
        l.laneStart = Vec3(0, 0, -kPathEnd);
        l.laneEnd = Vec3(0, 0, kPathEnd);
        l.movingObjects = logs;
        l.movingObjectsNumber = Vec2(3, 4.99f);
        l.minimumObjectGap = 1.2f;
        l.moveSpeed = plan.logSpeed;
    });
    RemoveBehind(lane);
    return lane;
}

GameObject& TrainTemplate(World& world) {
    GameObject& train = world.CreateTemplate("Train");
    constexpr int kCars = 3;
    Models::Train(train, kCars);
    // Three cars give 7.8, and the box spans z -7.65 to 0.15, so the root sits just behind the
    // nose. kCars feeds both the model and this length; change the count there and the two stay in
    // step.
    const float length = 2.1f + 1.9f * float(kCars);
    Trigger(train, Vec3(0.8f, 1.2f, length), Vec3(0, 0.6f, 0.15f - length * 0.5f));
    Block(train, {{"Die", "Player", float(Effects::kRunOver)}});
    return train;
}

GameObject& RailLane(World& world, const LanePlan& plan, GameObject& train, const LaneSounds& sounds) {
    GameObject& lane = world.CreateTemplate("Rail");
    Ground(lane, "Gravel", plan.look.gravel, -0.02f);
    Material* wood = Paint("lanes/rail/Sleeper", Color{0.4f, 0.28f, 0.2f, 1});
    Material* steel = Paint("lanes/rail/Steel", Color{0.75f, 0.75f, 0.8f, 1});
    // Sleepers stop at 9 on either side while the rails run the full length of the ground.
    for (int i = -9; i <= 9; ++i) Part(lane, "Sleeper", Mesh::Cube, wood, Vec3(0, 0, float(i)), Vec3(0.8f, 0.05f, 0.2f));
    for (float side : {-0.28f, 0.28f}) Part(lane, "Rail", Mesh::Cube, steel, Vec3(side, 0.05f, 0), Vec3(0.05f, 0.06f, kLaneLength));
    // The signal at the strip's edge: its lamp shows, blinks and rings before each train.
    GameObject& post = Part(lane, "Signal", Mesh::Cylinder, Paint("lanes/rail/Post", Color{0.2f, 0.2f, 0.22f, 1}),
                            Vec3(-0.55f, 0.5f, -5.6f), Vec3(0.08f, 0.5f, 0.08f));
    // Lamp, blinking and bell share one object, apart from the post, so the lane can switch the
    // whole warning on and off while the post stays in view.
    GameObject& warning = world.CreateObject("Warning", &lane);
    warning.SetLocalPosition(Vec3(-0.55f, 1.05f, -5.6f));
    // The name "Model" matters: the clips animate a child of that name. The starting size is the
    // constant that the clips header provides for the lamp.
    Part(warning, "Model", Mesh::Sphere, Paint("lanes/rail/Lamp", Color{1, 0.2f, 0.1f, 1}, false), Vec3(0), Vec3(LaneClips::kLampSize));
    warning.AddComponent<Animation>([](Animation& a) {
        a.clip = &LaneClips::Blink();
        a.wrapMode = WrapMode::Loop;
    });
    warning.AddComponent<AudioSource>([&](AudioSource& s) {
        s.clip = sounds.bell;
        s.volume = 0.5f;
    });
    // Starts switched off; the lane receives it below as its warning effect and shows it when a
    // train is due.
    warning.SetActive(false);
    (void)post;
    lane.AddComponent<DunLane>([&](DunLane& l) {
        l.laneStart = Vec3(0, 0, -kTrainPathEnd);
        l.laneEnd = Vec3(0, 0, kTrainPathEnd);
        l.movingObjects = {train.ref()};
        // Exactly one train per lane, which is why the gap below can be 0.
        l.movingObjectsNumber = Vec2(1, 1);
        l.minimumObjectGap = 0;
        l.moveSpeed = plan.trainSpeed;
        l.moveDelay = plan.trainPause;
        l.warningEffect = warning.ref();
        // Fixed here, whereas the pause between trains comes from the plan; a plan with a very
        // short pause leaves little room for the warning.
        l.warningTime = 2;
    });
    RemoveBehind(lane);
    return lane;
}

// Unlike the other lanes it gets no RemoveBehind, so it is not taken away by distance.
GameObject& VictoryLane(World& world) {
    GameObject& lane = world.CreateTemplate("Finish");
    Ground(lane, "Finish", Color{1, 0.85f, 0.3f, 1});
    Material* white = Paint("lanes/finish/White", Color{0.97f, 0.97f, 0.97f, 1});
    Material* black = Paint("lanes/finish/Black", Color{0.1f, 0.1f, 0.12f, 1});
    // The squares run from z -6 to 6 in two rows that fill the lane's depth. For negative odd sums
    // `%` gives -1, which still counts as true, so the pattern alternates evenly through zero: i =
    // -1, 0, 1 in row 0 are white, black, white.
    for (int i = -12; i < 12; ++i)
        for (int row = 0; row < 2; ++row)
            Part(lane, "Check", Mesh::Cube, (i + row) % 2 ? white : black, Vec3(-0.25f + 0.5f * float(row), 0.005f, float(i) * 0.5f + 0.25f),
                 Vec3(0.5f, 0.02f, 0.5f));
    Material* pole = Paint("lanes/finish/Pole", Color{0.9f, 0.3f, 0.3f, 1});
    for (float side : {-5.4f, 5.4f}) Part(lane, "Pole", Mesh::Cylinder, pole, Vec3(0.4f, 1.1f, side), Vec3(0.16f, 1.1f, 0.16f));
    Part(lane, "Banner", Mesh::Cube, Paint("lanes/finish/Banner", Color{0.95f, 0.3f, 0.35f, 1}), Vec3(0.4f, 2.1f, 0),
         Vec3(0.08f, 0.45f, 10.8f));
    // The trigger has its own child because its block is removed after one touch; on the lane's
    // root that would take the finish lane with it.
    GameObject& line = world.CreateObject("Line", &lane);
    Trigger(line, Vec3(0.4f, 1, kSinkLength), Vec3(0, 0.5f, 0));
    DunBlock& block = Block(line, {{"Victory", "GameController", 1.2f}});
    block.removeAfterTouches = 1;
    block.deathEffect = Effects::Sparkle(world, "FinishSparkle", Color{1, 0.9f, 0.3f, 1}).ref();
    return lane;
}

// A pick-up works once: the first touch sends its messages, plays the sound, leaves the effect and
// removes the object. The message list is taken by value and moved on into the block.
GameObject& Pickup(World& world, const char* name, GameObject& (*model)(GameObject&), std::vector<Types::TouchFunction> touch,
                   GameObject& effect, AudioClip* sound) {
    GameObject& root = world.CreateTemplate(name);
    model(root);
    root.AddComponent<SphereCollider>([](SphereCollider& c) {
        c.isTrigger = true;
        c.radius = 0.32f;
        c.center = Vec3(0, 0.4f, 0);
    });
    DunBlock& block = Block(root, std::move(touch));
    block.removeAfterTouches = 1;
    block.deathEffect = effect.ref();
    block.soundHit = sound;
    root.AddComponent<PickupSpin>();
    RemoveBehind(root);
    return root;
}

// Same purpose as the tree wrappers: they bind the size flag so that the coin fits Pickup's model
// pointer.
GameObject& SmallCoin(GameObject& root) { return Models::Coin(root, false); }
GameObject& BigCoin(GameObject& root) { return Models::Coin(root, true); }

}  // namespace

// Builds the whole set for one plan. The order matters, since a lane can take references only to
// templates that exist already; the train, for instance, must be made before the rail lane.
LaneTemplates MakeLaneTemplates(World& world, const LanePlan& plan, const LaneSounds& sounds) {
    LaneTemplates t{};
    const std::vector<ObjectRef> obstacles = {Obstacle(world, "Tree", &TallTree, sounds).ref(),
                                              Obstacle(world, "SmallTree", &ShortTree, sounds).ref(),
                                              Obstacle(world, "Rock", &Models::Rock, sounds).ref(),
                                              Obstacle(world, "Bush", &Models::Bush, sounds).ref()};
    // The same four looks again but without trigger or block, for use beyond the strip, where
    // nothing needs to stop a hop.
    const std::vector<ObjectRef> dressing = {Scenery(world, "TreeScenery", &TallTree).ref(),
                                             Scenery(world, "SmallTreeScenery", &ShortTree).ref(),
                                             Scenery(world, "RockScenery", &Models::Rock).ref(),
                                             Scenery(world, "BushScenery", &Models::Bush).ref()};
    const Color carColors[] = {{0.95f, 0.3f, 0.3f, 1}, {0.25f, 0.55f, 0.95f, 1}, {0.98f, 0.78f, 0.2f, 1},
                               {0.6f, 0.35f, 0.85f, 1}, {0.3f, 0.8f, 0.6f, 1}};
    std::vector<ObjectRef> cars, trucks;
    int n = 0;
    // Names run from Car0 to Car4. The temporary string lives until the call returns, so its
    // c_str() must not be kept longer.
    for (const Color& c : carColors) cars.push_back(CarTemplate(world, ("Car" + std::to_string(n++)).c_str(), c, false, sounds).ref());
    trucks.push_back(CarTemplate(world, "TruckA", Color{0.2f, 0.45f, 0.75f, 1}, true, sounds).ref());
    trucks.push_back(CarTemplate(world, "TruckB", Color{0.85f, 0.4f, 0.15f, 1}, true, sounds).ref());
    const std::vector<ObjectRef> logs = {LogTemplate(world, 2, sounds).ref(), LogTemplate(world, 3, sounds).ref(),
                                         LogTemplate(world, 4, sounds).ref()};
    GameObject& train = TrainTemplate(world);

    const LaneWeights& w = plan.weights;
    // Grass enters twice and road as double plus single, so the plan's weights are not the final
    // shares. With the defaults 4, 4, 2, 1 the entries are 4, 4, 8, 4, 2, 1, in total 23: grass 8,
    // road 12, river 2, rail 1.
    t.lanes = {
        {GrassLane(world, "GrassLight", plan.look.grassLight, obstacles, dressing, false).ref(), w.grass, 1, 0.45f},
        {GrassLane(world, "GrassDark", plan.look.grassDark, obstacles, dressing, false).ref(), w.grass, 1, 0.45f},
        {RoadLane(world, plan, cars, trucks, "Road", false).ref(), w.road * 2, 1, 0.3f},
        {RoadLane(world, plan, cars, trucks, "Highway", true).ref(), w.road, 1, 0.3f},
        {RiverLane(world, plan, logs).ref(), w.river, 1, 0},
        {RailLane(world, plan, train, sounds).ref(), w.rail, 1, 0.25f},
    };
    // The finish and start lanes are handed over separately, outside the weighted list, so a draw
    // from that list cannot yield them. The finish is built even when the plan has no victory
    // distance.
    t.victoryLane = &VictoryLane(world);
    t.startGrass = &GrassLane(world, "StartGrass", plan.look.grassLight, obstacles, dressing, true);

    // A coin's worth is given twice, to "AddCoin" and to its pop effect; change both together,
    // here and for the big coin.
    GameObject& coin = Pickup(world, "Coin", &SmallCoin, {{"AddCoin", "Player", 1}},
                              Effects::CoinPop(world, "CoinPop", 1), sounds.coin);
    GameObject& bigCoin = Pickup(world, "BigCoin", &BigCoin, {{"AddCoin", "Player", 5}},
                                 Effects::CoinPop(world, "BigCoinPop", 5), sounds.bigCoin);
    GameObject& heart = Pickup(world, "Heart", &Models::Heart, {{"ChangeLives", "GameController", 1}},
                               Effects::Sparkle(world, "HeartSparkle", Color{1, 0.4f, 0.5f, 1}), sounds.heart);
    GameObject& gem = Pickup(world, "DoubleScore", &Models::Gem, {{"ActivatePowerup", "GameController", float(kDoubleScorePowerup)}},
                             Effects::Sparkle(world, "GemSparkle", Color{0.4f, 0.9f, 1, 1}), sounds.powerup);
    GameObject& glass = Pickup(world, "SlowMotion", &Models::Hourglass,
                               {{"ActivatePowerup", "GameController", float(kSlowMotionPowerup)}},
                               Effects::Sparkle(world, "SandSparkle", Color{1, 0.85f, 0.45f, 1}), sounds.powerup);
    // The numbers are weights out of 15: a small coin is two drops in three, a big one 2 in 15,
    // the others 1 in 15 each.
    t.drops = {{coin.ref(), 10}, {bigCoin.ref(), 2}, {heart.ref(), 1}, {gem.ref(), 1}, {glass.ref(), 1}};
    return t;
}

// Two boxes on either side. With a half width of 4 the inner one spans 4.6 to 5.1 and pushes back
// a hop from place 4 to 5; the outer spans 5.45 to 5.95 and takes a rider whom a log carries on
// past the first.
GameObject& MakeMoveLimits(World& world, int halfWidth, const LaneSounds& sounds) {
    // The boxes reach just 1.5 along x either way from this parent, so it has to be kept near the
    // character's row for the limits to hold.
    GameObject& limits = world.CreateObject("MoveLimits");
    for (float side : {-1.0f, 1.0f}) {
        GameObject& edge = world.CreateObject(side < 0 ? "EdgeRight" : "EdgeLeft", &limits);
        edge.SetLocalPosition(Vec3(0, 0, side * (float(halfWidth) + 0.85f)));
        Trigger(edge, Vec3(3, 2, 0.5f), Vec3(0, 0.5f, 0));
        Block(edge, {{"CancelMove", "Player", 0.1f}}).soundHit = sounds.bump;
        GameObject& beyond = world.CreateObject(side < 0 ? "BeyondRight" : "BeyondLeft", &limits);
        beyond.SetLocalPosition(Vec3(0, 0, side * (float(halfWidth) + 1.7f)));
        Trigger(beyond, Vec3(3, 2, 0.5f), Vec3(0, 0.5f, 0));
        Block(beyond, {{"Die", "Player", float(Effects::kSplash)}});
        beyond.AddComponent<DunStripReturn>([&](DunStripReturn& r) { r.stripHalfWidth = float(halfWidth); });
    }
    return limits;
}

// `frontX` is where the visible front starts, not the object's own x. The root is set kFrontBehind
// ahead and the parts are shifted back by as much, so the two cancel: with frontX -6 the wall
// fills -30 to -6 and the trigger -14.1 to -6.1.
GameObject& MakeDeathLine(World& world, float frontX) {
    GameObject& line = world.CreateObject("DeathLine");
    line.SetPosition(Vec3(frontX + kFrontBehind, 0, 0));
    Material* storm = &Resources::Make<Material>("lanes/DeathLine", [](Material& m) {
        m.color = Color{0.35f, 0.1f, 0.45f, 0.55f};
        m.transparent = true;
        m.lit = false;
    });
    // The front trails the line's own place (which runs at the camera holder and past it while the
    // player dawdles), so only standing about for a while lets the storm catch up.
    const float front = -kFrontBehind;
    // Centred half its depth behind the front, so its leading face lies exactly at the front,
    // under the bright strip that marks it.
    Part(line, "Wall", Mesh::Cube, storm, Vec3(front - kStormDepth * 0.5f, 1.1f, 0), Vec3(kStormDepth, 2.2f, kLaneLength));
    Part(line, "Front", Mesh::Cube, Paint("lanes/DeathFront", Color{0.9f, 0.3f, 1, 1}, false), Vec3(front, 0.05f, 0),
         Vec3(0.1f, 0.1f, kLaneLength));
    // The storm takes everything behind its front, so a character that comes back behind it, or
    // is left there, is caught as soon as it shows.
    Trigger(line, Vec3(kStormReach, 2, kStormWidth), Vec3(front - 0.1f - kStormReach * 0.5f, 0.5f, 0));
    Block(line, {{"Die", "Player", float(Effects::kCaught)}});
    return line;
}

}  // namespace Scenes
