// A small shooter stage built in code: a controller with its screens, a player template with a
// shot, one enemy kind, a boss, a bonus item, and a tagged sound source. Tests change `config`
// before Load(); the stage is a registered scene, so restarts and revives reload it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/engine_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_registry.h"
#include "platform/standard_systems.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shooter/controller/vex_game_controller.h"
#include "shooter/vex_enemy.h"
#include "shooter/vex_item.h"
#include "shooter/vex_player.h"
#include "shooter/vex_rock.h"
#include "shooter/vex_shot.h"

namespace ShooterTest {

inline constexpr const char* kStage = "ShooterTestStage";

struct RoundSpec {
    std::string name = "ROUND 1";
    int enemyCount = 3;
    float spawnDelay = 1;
    bool boss = false;
    float bossDelay = 2;
};

struct StageConfig {
    std::vector<RoundSpec> rounds{RoundSpec{}};
    float startDelay = 0;
    float itemDelay = 1000;  // items only where a test wants them
    int enemyHealth = 3;
    int enemyBonus = 10;
    int bossHealth = 20;
    int playerHealth = 3;
    bool withItems = true;
    // Runs last, with every object made, to change anything else.
    std::function<void(Vexmoor::VexGameController&)> configure;
};

// The stage the registered scene builds: the running test's config.
inline StageConfig& CurrentConfig() {
    static StageConfig config;
    return config;
}

using TestSupport::Child;

inline void BuildStage(Platform::SceneContext& scene) {
    using namespace Platform;
    using namespace Vexmoor;
    const StageConfig& config = CurrentConfig();
    World& world = scene.world;

    GameObject& sound = world.CreateObject("Sound");
    sound.SetTag(Name("Sound"));

    GameObject& game = world.CreateObject("Game");
    GameObject& progress = Child(game, "Progress");
    Child(progress, "Text").AddComponent<Text>();
    Child(progress, "Full").AddComponent<Image>();
    GameObject& health = Child(game, "Health");
    Child(health, "Icon").AddComponent<Image>();
    Text& scoreText = Child(game, "Score").AddComponent<Text>();
    scoreText.text = "00000";

    GameObject& pause = world.CreateObject("Pause");
    GameObject& gameOver = world.CreateObject("GameOver");
    GameObject& victory = world.CreateObject("Victory");
    for (GameObject* end : {&gameOver, &victory}) {
        Child(*end, "TextScore").AddComponent<Text>();
        Child(*end, "TextHighScore").AddComponent<Text>();
    }
    GameObject& levelUp = world.CreateObject("LevelUp");
    Child(levelUp, "Text").AddComponent<Text>();
    GameObject& popup = world.CreateTemplate("Popup");
    Child(popup, "Text").AddComponent<Text>();

    GameObject& shot = world.CreateTemplate("Bolt");
    shot.SetTag(Name("Shot"));
    VexShot& shotComponent = shot.AddComponent<VexShot>();
    GameObject& unit = world.CreateTemplate("Unit");
    VexPlayer& player = unit.AddComponent<VexPlayer>();
    player.shotObject = &shotComponent;
    player.health = config.playerHealth;

    GameObject& grunt = world.CreateTemplate("Grunt");
    VexEnemy& enemy = grunt.AddComponent<VexEnemy>();
    enemy.health = config.enemyHealth;
    enemy.bonus = config.enemyBonus;
    GameObject& boss = world.CreateTemplate("Boss");
    boss.AddComponent<VexEnemy>().health = config.bossHealth;

    GameObject& coin = world.CreateTemplate("Coin");
    coin.AddComponent<VexItem>().touchFunctions = {Types::TouchFunction{"ChangeScore", "GameController", 50}};

    GameObject& controllerObject = world.CreateObject("GameController");
    controllerObject.SetTag(Name("GameController"));
    VexGameController& c = controllerObject.AddComponent<VexGameController>();
    c.playerObject = &player;
    c.enemies = {&enemy};
    if (config.withItems) c.items = {coin.GetComponent<VexItem>()};
    c.itemDelay = config.itemDelay;
    c.startDelay = config.startDelay;
    c.scoreText = &scoreText;
    c.bonusEffect = popup.ref();
    c.BonusRockEffect = popup.ref();
    c.gameCanvas = game.ref();
    c.pauseCanvas = pause.ref();
    c.gameOverCanvas = gameOver.ref();
    c.victoryCanvas = victory.ref();
    c.levelUpCanvas = levelUp.ref();
    for (const RoundSpec& r : config.rounds) {
        Types::Round round;
        round.roundName = r.name;
        round.enemyCount = r.enemyCount;
        round.spawnDelay = r.spawnDelay;
        round.bossDelay = r.bossDelay;
        if (r.boss) round.enemyBoss = boss.ref();
        c.rounds.push_back(round);
    }
    if (config.configure) config.configure(c);
}

inline const Platform::SceneRegistration kStageRegistration(kStage, &BuildStage);

class ShooterFixture : public TestSupport::EngineFixture {
protected:
    ShooterFixture() {
        Platform::InstallStandardSystems(engine);
        CurrentConfig() = StageConfig{};
    }

    StageConfig& config = CurrentConfig();

    // Loads the stage and runs its first two frames: the controller's set-up creates the player,
    // whose own set-up runs on the second.
    Vexmoor::VexGameController& Load() {
        engine.LoadSceneNow(kStage);
        Frames(2);
        return Controller();
    }
    Vexmoor::VexGameController& Controller() {
        return *world().FindObjectOfType<Vexmoor::VexGameController>();
    }
    Vexmoor::VexPlayer* Player() { return world().FindObjectOfType<Vexmoor::VexPlayer>(); }
    std::vector<Vexmoor::VexEnemy*> Enemies() { return world().FindObjectsOfType<Vexmoor::VexEnemy>(); }
    int EnemyCount() { return int(Enemies().size()); }
    int ItemCount() { return int(world().FindObjectsOfType<Vexmoor::VexItem>().size()); }
    int ShotCount() { return int(world().FindObjectsOfType<Vexmoor::VexShot>().size()); }
    // Kills `n` live enemies the way a shot does: a lethal hit each.
    void Kill(int n) {
        for (Vexmoor::VexEnemy* e : Enemies()) {
            if (n-- <= 0) break;
            e->gameObject().SendMessage(Platform::Name("ChangeHealth"), -1000.0f);
        }
        Frames(1);
    }
};

}  // namespace ShooterTest
