// The round controller of a shooter scene: the one component that owns a game. Its object carries
// the tag "GameController". The player's unit stands in the middle; enemies and bonus items appear
// on a ring around it, enemies in rounds that may end with a boss. The controller keeps the score
// with a delayed count-up, announces rounds, routes the aiming and shooting input to the player,
// pauses, runs the timed power-ups, and ends the game in game over or victory.
//
// The implementation is split by concern, one file each: set-up and the frame loop
// (vex_game_controller.cpp), spawning, rounds and kills, score, input, power-ups and pause, and
// the end of a game.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/name.h"
#include "platform/storage/stored_values.h"
#include "shooter/vex_keys.h"
#include "shooter/types/powerup.h"
#include "shooter/types/round.h"

namespace Platform {
class AudioClip;
class Joystick;
class Text;
}  // namespace Platform

namespace Vexmoor {

class VexEnemy;
class VexItem;
class VexPlayer;

class VexGameController : public Platform::Component {
    POCKET_COMPONENT(VexGameController)
public:
    // The controller of the running scene, from its creation on (none once its scene is gone).
    static Platform::Ref<VexGameController> instance;

    bool UseJoyStick = false;
    Platform::Ref<Platform::Joystick> joystickControl;
    Platform::ObjectRef joystickButton;
    bool joyButtonHold = false;
    Platform::Ref<VexPlayer> playerObject;  // the template; after set-up the created player
    std::vector<Platform::Ref<VexEnemy>> enemies;
    Platform::Vec2 spawnDistance{5, 10};  // ring around the player: x near, y far
    float spawnDelay = 1;
    float spawnDelayCount = 0;
    std::vector<Platform::Ref<VexItem>> items;
    float itemDelay = 1;
    float itemDelayCount = 0;
    std::vector<Types::Powerup> powerups;
    std::vector<Types::Round> rounds;
    int currentLevel = 0;
    int enemyCount = 0;  // enemies of the current round still to be released
    int killCount = 0;
    bool bossSpawned = false;
    Platform::ObjectRef currentBoss;
    Platform::ObjectRef bonusEffect;      // popup where an enemy died; child "Text"
    Platform::ObjectRef BonusRockEffect;  // popup where a rock broke; child "Text"
    float score = 0;       // the shown score, running after scoreCount
    float scoreCount = 0;  // the real score
    Platform::Ref<Platform::Text> scoreText;
    std::string scoreTextPadding;  // number pattern: the score text as authored
    float highScore = 0;
    float scoreMultiplier = 1;
    Platform::ObjectRef readyGoEffect;
    float startDelay = 1;
    bool isGameOver = false;
    std::string shootButton = "Fire1";
    bool rotateBeforeShooting = false;
    bool autoShoot = false;
    std::string mainMenuLevelName = "VexMenu";
    std::string confirmButton = "Submit";
    std::string pauseButton = "Cancel";
    bool isPaused = false;
    Platform::ObjectRef gameCanvas;  // children "Progress" and "Health"
    Platform::ObjectRef pauseCanvas;
    Platform::ObjectRef gameOverCanvas;
    Platform::ObjectRef victoryCanvas;
    Platform::ObjectRef levelUpCanvas;   // child "Text"
    Platform::ObjectRef progressCanvas;  // children "Text" (round number) and "Full" (kill progress)
    Platform::ObjectRef healthCanvas;    // the player's health icons
    Platform::AudioClip* soundLevelUp = nullptr;
    Platform::AudioClip* soundGameOver = nullptr;
    Platform::AudioClip* soundVictory = nullptr;
    std::string soundSourceTag = "Sound";
    Platform::ObjectRef soundSource;

    // --- Rounds, spawning and score ---
    // Creates one random enemy of the list on the spawn ring and hands it the round's speed.
    void Spawn(const std::vector<Platform::Ref<VexEnemy>>& currentSpawnList);
    // Creates one random item of the list on the spawn ring.
    void SpawnItem(const std::vector<Platform::Ref<VexItem>>& currentSpawnList);
    // Creates the round's boss hidden, and shows it on the ring after the round's boss delay.
    Platform::Routine SpawnBoss();
    // Adds to the real score (no multiplier).
    void ChangeScore(int changeValue);
    // Redraws the score: the shown score rounded up, in the authored number pattern.
    void UpdateScore();
    // Adds kills and tests for the end of the round.
    void ChangeKillCount(int changeValue);
    // Ends a round without a boss once enough kills are counted; redraws the kill progress.
    void UpdateKillCount();
    // Advances one round, unconditionally.
    void LevelUp();
    // Takes over the current round's enemy count and delay; shows the round number.
    void UpdateLevel();
    // Announces the current round, its keyword in the current language.
    void LevelUpEffect();
    // Pays the bonus of the enemy on `hitSource`, with a popup where it died.
    void HitBonus(Platform::ObjectRef hitSource);
    // Pays the score of the rock on `hitSource`, with a popup where it broke.
    void HitRockScore(Platform::ObjectRef hitSource);
    // Kills every enemy in the scene (each counts and pays).
    void KillAll();

    // --- Input (pointer or joystick) ---
    void PointerEnter();  // the pointer entered the on-screen shoot button
    void PointerExit();
    void HoldShoot();   // fires while held, with auto-shoot
    void PressShoot();  // fires once per press, without auto-shoot
    void JoystickOn();
    void JoystickOff();
    // Aims the player at the pointer's ground point and, unless it turns first, fires.
    void RotateAndShoot();

    // --- Pause, power-ups and the end of a game ---
    // Stops game time, credits the money earned so far, and shows the pause screen if asked.
    void Pause(bool showMenu);
    void Unpause();
    void Restart();   // reloads the active scene
    void MainMenu();  // loads the main-menu scene
    // Runs power-up `powerupIndex` for its length, or refills it if it runs already.
    Platform::Routine ActivatePowerup(int powerupIndex);
    void SetScoreMultiplier(int setValue);
    // Forwards to the player's object (no receiver required).
    void SetSpeedMultiplier(float setValue);
    // Ends the game: `delay` seconds later the game-over screen with score and high score.
    Platform::Routine GameOver(float delay);
    // Ends the game after the last round: `delay` seconds later the victory screen.
    Platform::Routine Victory(float delay);
    // Restarts the scene at the current round with the score and the money credit it has (after a
    // watched rewarded video).
    void Revive();

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(Platform::ClassBuilder<VexGameController>& b);

    // How much of the score this game has credited to the stored money so far.
    int moneyCredited() const { return moneyCredited_; }

    // The stored round a revive resumes at; read and deleted at creation.
    static constexpr const char* kReviveLevelKey = Keys::kReviveLevel;
    // The score and the money credit a revive carries over, likewise read and deleted at creation.
    static constexpr const char* kReviveScoreKey = Keys::kReviveScore;
    static constexpr const char* kReviveCreditedKey = Keys::kReviveCredited;

private:
    // The round at `currentLevel`, or none while the rounds list is empty. Every stored,
    // authored and advanced index is brought into the list before it is used, so this is the
    // only place that indexes it.
    const Types::Round* CurrentRound() const;
    // Brings `currentLevel` into the rounds list; `origin` names where an index outside it came
    // from, for the warning.
    void KeepLevelInRounds(const char* origin);
    // Shared end of a round: the next round, or the victory after the last.
    void AdvanceRound();
    // Puts a new object at the player, turned by a random yaw, pushed out onto the ring, facing in.
    void PlaceOnSpawnRing(Platform::GameObject& spawned);
    // The input step of the frame: joystick or pointer.
    void UpdateInput();
    // Takes the score and the money credit a revive stored for this creation, and deletes them.
    void TakeRevivedScore();
    // Credits "Money" with the shown score earned since the last credit of this game.
    void CreditMoney();
    // The steps both ends of a game share; `recordKey` holds the best score they compare with.
    Platform::Routine EndGame(float delay, Platform::ObjectRef canvas, Platform::Record<float> record,
                              Platform::AudioClip* sound, bool victory);
    void PlayOnSoundSource(Platform::AudioClip* clip);
    void ShowObject(Platform::ObjectRef object, bool show);

    // Interned once at start so the frame loop never hashes a button name.
    Platform::Name shootButtonName_, confirmButtonName_, pauseButtonName_;
    // How much of the score has been credited to "Money" in this game.
    int moneyCredited_ = 0;
};

}  // namespace Vexmoor
