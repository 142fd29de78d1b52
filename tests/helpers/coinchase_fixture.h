// A small coin-chase scene built in code: a controller with its screens and power-up icons, a
// character template, one critter kind (with a "Spawn" state of a set length), a coin, a start
// position and a camera looking straight down. Tests change `config` before Load(); the scene is
// registered, so restarts reload it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "coinchase/controller/pel_game_controller.h"
#include "coinchase/pel_enemy.h"
#include "coinchase/pel_item.h"
#include "coinchase/pel_player.h"
#include "helpers/engine_fixture.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_registry.h"
#include "platform/input/input.h"
#include "platform/resources/resources.h"
#include "platform/standard_systems.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace CoinChaseTest {

// Used both to register the scene and to load it, so the two cannot drift apart.
inline constexpr const char* kScene = "CoinChaseTestGame";
inline constexpr float kSpawnSeconds = 1.0f;  // the critter's "Spawn" state

// What a test may vary about the scene. BuildGame reads it on every load, so a restart builds with
// the same values, including changes made since the last load.
struct GameConfig {
    std::vector<Pelbrook::Types::Level> levels{{200, 1}, {400, 2}, {600, 3}};
    float startDelay = 0;
    float itemDelay = 1000;   // items and critters only where a test wants them
    float enemyDelay = 1000;
    int coinWeight = 1;
    int critterWeight = 1;
    // One default power-up. BuildGame gives every entry its own icon, so a test may list more
    // without making any objects.
    std::vector<Pelbrook::Types::Powerup> powerups{Pelbrook::Types::Powerup{}};
    // Runs last, with every object made, to change anything else.
    std::function<void(Pelbrook::PelGameController&)> configure;
};

// The scene builder is a plain function with no access to the fixture, so the two meet in this one
// static object. It outlives each test, which is why the fixture resets it.
inline GameConfig& CurrentConfig() {
    static GameConfig config;
    return config;
}

// Returns the object at a slash-separated path below the parent, creating the steps that are
// missing. "Base/Texts/TextScore" makes three objects, and "Base/Texts/TextHighScore" after it
// reuses Base and Texts and adds just one.
inline Platform::GameObject& Child(Platform::GameObject& parent, std::string_view path) {
    Platform::GameObject* at = &parent;
    for (std::size_t from = 0; from <= path.size();) {
        // Without a further slash, find gives npos and min turns it into the path's length, so the
        // last name runs to the end. For a path of 20 characters the next start is then 21, which
        // ends the loop.
        const std::size_t slash = std::min(path.find('/', from), path.size());
        const std::string name(path.substr(from, slash - from));
        Platform::GameObject* next = at->Find(name);
        at = next ? next : &parent.world().CreateObject(name, at);
        from = slash + 1;
    }
    return *at;
}

// A critter starts in Spawn for kSpawnSeconds and moves on to Walk, which loops and has no way
// out.
inline Platform::AnimatorController& CritterStates() {
    return Platform::Resources::Make<Platform::AnimatorController>("test/coinchase/Critter", [](Platform::AnimatorController& c) {
        c.AddFloat("Speed");
        auto base = c.AddLayer("Base Layer");
        base.AddState("Spawn", kSpawnSeconds);
        base.AddState("Walk", 1).Loop();
        base.AddTransition("Spawn", "Walk");
    });
}

// Builds the whole scene for each load. Templates, screens and texts come first because the
// controller, made near the end, is handed references to them.
inline void BuildGame(Platform::SceneContext& scene) {
    using namespace Platform;
    using namespace Pelbrook;
    const GameConfig& config = CurrentConfig();
    World& world = scene.world;

    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(Name("MainCamera"));
    camera.SetPosition(Vec3(0, 20, 0));
    // A pitch of 90 degrees from 20 units up points the view straight at the ground, which
    // ScreenOf relies on.
    camera.SetEulerAngles(Vec3(90, 0, 0));
    camera.AddComponent<Camera>();

    GameObject& start = world.CreateObject("Start");

    GameObject& character = world.CreateTemplate("Pip");
    character.SetTag(Name("Player"));
    PelPlayer& player = character.AddComponent<PelPlayer>();
    player.killerEffect = Child(character, "Aura").ref();
    player.immortalEffect = Child(character, "Shield").ref();

    GameObject& pop = world.CreateTemplate("Pop");
    GameObject& critter = world.CreateTemplate("Critter");
    Animator& animator = critter.AddComponent<Animator>([](Animator& a) { a.controller = &CritterStates(); });
    critter.AddComponent<PelEnemy>([&](PelEnemy& e) {
        e.animatorObject = &animator;
        // Touch reactions are given as text, so these names have to match what the game code looks
        // up.
        e.touchFunctions = {Types::TouchFunction{"Die", "TouchTarget", 0}};
        e.dieParticle = pop.ref();
    });
    GameObject& coin = world.CreateTemplate("Coin");
    // Touching a coin asks for ChangeScore with 10. The target has the same text as the controller
    // object's tag below, so change them together.
    coin.AddComponent<PelItem>().touchFunctions = {Types::TouchFunction{"ChangeScore", "GameController", 10}};

    GameObject& game = world.CreateObject("Game");
    Text& scoreText = Child(game, "Score").AddComponent<Text>();
    GameObject& progress = Child(game, "Progress");
    progress.AddComponent<Image>();
    Child(progress, "Text").AddComponent<Text>();
    GameObject& pause = world.CreateObject("Pause");
    GameObject& gameOver = world.CreateObject("GameOver");
    GameObject& success = world.CreateObject("Success");
    // Both end screens need the same two texts at the same paths.
    for (GameObject* end : {&gameOver, &success}) {
        Child(*end, "Base/Texts/TextScore").AddComponent<Text>();
        Child(*end, "Base/Texts/TextHighScore").AddComponent<Text>();
    }
    // Only this screen is switched off here; the others are left active as built.
    success.SetActive(false);
    GameObject& levelUp = world.CreateObject("LevelUp");
    Child(levelUp, "Text").AddComponent<Text>();

    GameObject& controllerObject = world.CreateObject("GameController");
    controllerObject.SetTag(Name("GameController"));
    controllerObject.AddComponent<AudioSource>([](AudioSource& s) { s.playOnAwake = false; });
    PelGameController& c = controllerObject.AddComponent<PelGameController>();
    c.playerObject = character.ref();
    c.startPosition = start.ref();
    c.levels = config.levels;
    c.enemies = {Types::Spawn{critter.ref(), config.critterWeight}};
    c.items = {Types::Spawn{coin.ref(), config.coinWeight}};
    // The running count is set along with the delay, so the first item also follows the configured
    // value and not the controller's default. Critters are treated alike below.
    c.itemDelay = c.itemDelayCount = config.itemDelay;
    c.enemyDelay = c.enemyDelayCount = config.enemyDelay;
    c.startDelay = config.startDelay;
    c.powerups = config.powerups;
    // Icons go into the controller's own copy of the list. The shared config stays free of
    // references to objects of a scene that a restart replaces.
    for (std::size_t i = 0; i < c.powerups.size(); ++i)
        c.powerups[i].icon = Child(game, "Icon" + std::to_string(i)).AddComponent<Image>().object();
    c.scoreText = &scoreText;
    c.gameCanvas = game.ref();
    c.progressCanvas = progress.ref();
    c.pauseCanvas = pause.ref();
    c.gameOverCanvas = gameOver.ref();
    c.gameSuccessCanvas = success.ref();
    c.levelUpCanvas = levelUp.ref();
    // Calling an empty std::function throws, so a test that sets none is skipped here.
    if (config.configure) config.configure(c);
}

// Registers during static initialisation, before any test runs. Being inline, it exists once even
// when several test files include this header.
inline const Platform::SceneRegistration kRegistration(kScene, &BuildGame);

class CoinChaseFixture : public TestSupport::EngineFixture {
protected:
    // The systems have to be in place before a scene is loaded. The reset keeps one test's
    // settings out of the next, and the reference below still names the same object afterwards.
    CoinChaseFixture() {
        Platform::InstallStandardSystems(engine);
        CurrentConfig() = GameConfig{};
    }

    GameConfig& config = CurrentConfig();

    // Loads the game and runs its first frame (the character exists from the controller's set-up).
    Pelbrook::PelGameController& Load() {
        // Settings must be final by now, since the build reads them during this call.
        engine.LoadSceneNow(kScene);
        Frames(1);
        return Controller();
    }
    // Looked up anew on each call, so it stays right after a restart. The result is dereferenced
    // directly, so Load() must have run first.
    Pelbrook::PelGameController& Controller() { return *world().FindObjectOfType<Pelbrook::PelGameController>(true); }
    Pelbrook::PelPlayer& Player() { return *Controller().playerObject->GetComponent<Pelbrook::PelPlayer>(); }
    Platform::GameObject& Character() { return *Controller().playerObject.Get(); }
    std::vector<Pelbrook::PelEnemy*> Critters() { return world().FindObjectsOfType<Pelbrook::PelEnemy>(); }
    std::vector<Pelbrook::PelItem*> Items() { return world().FindObjectsOfType<Pelbrook::PelItem>(); }
    // Counts from the start of the test, because the base fixture clears the log. Each comparison
    // adds 0 or 1.
    int Errors() const {
        int n = 0;
        for (const auto& line : Platform::Log::Lines()) n += line.level == Platform::LogLevel::Error;
        return n;
    }
    // The window point over the ground point `at`, as the straight-down camera sees it.
    Platform::Vec2 ScreenOf(Platform::Vec3 at) {
        // The third component is dropped, as a window point needs just x and y.
        const Platform::Vec3 s = Platform::Camera::main()->WorldToScreenPoint(at);
        return Platform::Vec2(s.x, s.y);
    }
};

}  // namespace CoinChaseTest
