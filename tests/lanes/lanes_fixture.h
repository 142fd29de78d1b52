// A small lane stage built in code: a controller with two characters (DunPlayer each), a respawn
// marker, a camera holder, a plain lane template, screens with their score lines and a tagged
// sound source. Tests change `config` before Load(); the stage is a registered scene, so
// restarts reload it. Nothing moves by itself: tests move the characters by message.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/engine_fixture.h"
#include "lanes/controller/dun_game_controller.h"
#include "lanes/dun_player.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_registry.h"
#include "platform/standard_systems.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace LanesTest {

// The stage is registered and loaded under this name, and it is also the front part of the key its
// best score is stored under.
inline constexpr const char* kStage = "LanesTestStage";

// What BuildStage reads each time the scene loads, a restart included. The defaults give five
// ordinary lanes and no finish.
struct StageConfig {
    int health = 3;
    int lanesToVictory = 0;
    bool withVictoryLane = false;
    bool withLaneTemplate = true;
    int precreateLanes = 5;
    // Runs last, with every object made, to change anything else.
    std::function<void(Dunmarra::DunGameController&)> configure;
};

// The static inside an inline function is one object for the whole test program. The scene builder
// is a plain function that gets only the scene, so the settings reach it this way.
inline StageConfig& CurrentConfig() {
    static StageConfig config;
    return config;
}

using TestSupport::Child;

// Everything the controller refers to is made first and the controller last, so that its
// references can all be filled in.
inline void BuildStage(Platform::SceneContext& scene) {
    using namespace Platform;
    using namespace Dunmarra;
    const StageConfig& config = CurrentConfig();
    World& world = scene.world;

    // The controller is given the holder as its camera object, and the tagged camera hangs below
    // it and moves along.
    GameObject& holder = world.CreateObject("Holder");
    world.CreateObject("Camera", &holder).SetTag(Name("MainCamera"));
    GameObject& game = world.CreateObject("Game");
    Text& score = Child(game, "Score").AddComponent<Text>();
    Text& lives = Child(game, "Lives").AddComponent<Text>();
    GameObject& pause = world.CreateObject("Pause");
    GameObject& gameOver = world.CreateObject("GameOver");
    GameObject& victory = world.CreateObject("Victory");
    // Both end screens get lines of the same names, so TextOf reads either one by its root.
    for (GameObject* end : {&gameOver, &victory}) {
        Child(*end, "TextScore").AddComponent<Text>();
        Child(*end, "TextHighScore").AddComponent<Text>();
    }
    // Templates are not among the world's root objects, so LaneCount finds only the copies made
    // from them.
    GameObject& lane = world.CreateTemplate("Lane");
    GameObject& finish = world.CreateTemplate("Finish");

    // The order gives the character numbers: Hopper is 0 and Spare is 1.
    std::vector<ObjectRef> characters;
    for (const char* name : {"Hopper", "Spare"}) {
        GameObject& c = world.CreateObject(name);
        c.SetTag(Name("Player"));
        c.AddComponent<DunPlayer>().health = config.health;
        characters.push_back(c.ref());
    }
    GameObject& marker = world.CreateObject("Marker");
    marker.AddComponent<DunPlayer>().moveScore = 0;

    GameObject& controllerObject = world.CreateObject("GameController");
    controllerObject.SetTag(Name("GameController"));
    controllerObject.AddComponent<AudioSource>([](AudioSource& s) { s.playOnAwake = false; });
    // The fields below are filled in after the component is added, which works because the
    // controller sets up its game later, in the frame Load() runs.
    DunGameController& c = controllerObject.AddComponent<DunGameController>();
    c.playerObjects = characters;
    c.respawnObject = marker.ref();
    c.cameraObject = holder.ref();
    c.scoreText = &score;
    c.livesText = &lives;
    // Without the template the list still holds one kind, an empty one, so the lanes are counted
    // and spaced though nothing is created.
    if (config.withLaneTemplate) c.lanes = {Types::Lane{lane.ref(), 1, 1, 0}};
    else c.lanes = {Types::Lane{}};
    if (config.withVictoryLane) c.victoryLane = finish.ref();
    c.lanesToVictory = config.lanesToVictory;
    c.precreateLanes = config.precreateLanes;
    c.gameCanvas = game.ref();
    c.pauseCanvas = pause.ref();
    c.gameOverCanvas = gameOver.ref();
    c.victoryCanvas = victory.ref();
    // Coming last, this can override any field set above.
    if (config.configure) config.configure(c);
}

// The constructor registers the scene before main runs. Being inline, it exists once even when
// several test files include this header.
inline const Platform::SceneRegistration kStageRegistration(kStage, &BuildStage);

class LanesFixture : public TestSupport::EngineFixture {
protected:
    LanesFixture() {
        Platform::InstallStandardSystems(engine);
        // The shared settings outlive a test, and GoogleTest makes a new fixture for each one, so
        // resetting here keeps one test's changes out of the next.
        CurrentConfig() = StageConfig{};
    }

    // A reference and not a copy: what a test changes here is what BuildStage reads.
    StageConfig& config = CurrentConfig();

    // Builds the stage anew in place of the one before, so references from an earlier load must
    // not be used afterwards. The one frame lets the controller start and create its first lanes.
    Dunmarra::DunGameController& Load() {
        engine.LoadSceneNow(kStage);
        Frames(1);
        return *world().FindObjectOfType<Dunmarra::DunGameController>();
    }
    // Looks through the root objects first, skipping destroyed ones, and then by name in the whole
    // world. A missing object throws, so the test fails with its name instead of following a null
    // pointer.
    Platform::GameObject& Object(std::string_view name) {
        std::vector<Platform::GameObject*> roots;
        world().Roots(roots);
        for (Platform::GameObject* r : roots)
            if (r->name() == name && !r->destroyed()) return *r;
        if (Platform::GameObject* found = world().Find(name)) return *found;  // a rider, under its carrier
        throw std::runtime_error("no object " + std::string(name));
    }
    Dunmarra::DunPlayer& Hopper() { return *Object("Hopper").GetComponent<Dunmarra::DunPlayer>(); }
    std::string TextOf(const char* root, const char* child) {
        Platform::GameObject* o = Object(root).Find(child);
        Platform::Text* t = o ? o->GetComponent<Platform::Text>() : nullptr;
        // A missing object or text gives a word that no expected text matches, so the test fails
        // with a readable difference.
        return t ? t->text : "<none>";
    }
    // A hop by message, run until it ends.
    void Hop(const char* word, float seconds = 0.5f) {
        // The message goes to the controller and not to a character, so the same hop steers the
        // marker while Hopper is switched off.
        Object("GameController").SendMessage(Platform::Name("MovePlayer"), Platform::Arg(word));
        Seconds(seconds);
    }
    int LaneCount(const char* name) {
        int n = 0;
        std::vector<Platform::GameObject*> roots;
        world().Roots(roots);
        // Only live root objects count: a copy placed under a parent, or one already destroyed, is
        // left out.
        for (Platform::GameObject* r : roots) n += r->name() == name && !r->destroyed();
        return n;
    }
};

}  // namespace LanesTest
