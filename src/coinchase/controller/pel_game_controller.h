// The controller of a coin-chase scene: the one component that owns a game. Its object carries
// the tag "GameController". At creation it makes the character from its template at the start
// position; every frame it turns the player's input (finger or mouse, keys or game pad, or the
// on-screen joystick) into a target point inside the play area and hands it to the character.
// On two timers it spawns items and enemies at random points of the area from weighted lists;
// it keeps the score with a rolling display, raises the level at each level's score, lets more
// enemies in per level, runs the timed power-ups, pauses, and ends the game in game over or, after
// the last level, in success. A lost game can be revived in place.
//
// The implementation is split by concern, one file each: set-up and the frame loop
// (pel_game_controller.cpp), input, spawning, score and levels, power-ups, and the end of a game
// (with pause, restart and revive).
#pragma once

#include <string>
#include <vector>

#include "coinchase/types/level.h"
#include "coinchase/types/powerup.h"
#include "coinchase/types/spawn.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/name.h"
#include "platform/core/plane.h"

namespace Platform {
class AudioClip;
class Joystick;
class Text;
}  // namespace Platform

namespace Pelbrook {

class PelGameController : public Platform::Component {
    POCKET_COMPONENT(PelGameController)
public:
    // The controller of the running scene, from its creation on (none once its scene is gone).
    static Platform::Ref<PelGameController> instance;

    bool UseJoyStick = false;
    Platform::Ref<Platform::Joystick> joystickControl;  // shown only in joystick mode
    Platform::Rect gameAreaLimits{-6, 6, 6, -2};        // edges: left, top, right, bottom
    Platform::Vec3 targetPosition{0};
    Platform::Plane groundPlane{Platform::Vec3(0, 1, 0), Platform::Vec3(0)};
    bool usingMouse = false;                // the last input came from the pointer or a finger
    Platform::ObjectRef playerObject;       // the template; after creation the character made from it
    Platform::ObjectRef startPosition;      // where the character starts and is revived
    std::vector<Types::Level> levels;
    int currentLevel = 0;
    std::string levelNamePrefix = "LEVEL ";  // phrase name before the number on the level-up banner
    int enemyCount = 0;                      // enemies whose slot has not been freed yet
    int enemyLimit = 3;                      // the current level's, from start on
    std::vector<Types::Spawn> enemies;
    std::vector<Types::Spawn> enemyList;  // `enemies` expanded by weight
    float enemyDelay = 1;
    float enemyDelayCount = 0;
    std::vector<Types::Spawn> items;
    std::vector<Types::Spawn> itemsList;  // `items` expanded by weight
    float itemDelay = 1;
    float itemDelayCount = 0;
    std::vector<Types::Powerup> powerups;
    float score = 0;       // the true score
    float scoreCount = 0;  // the shown score, climbing towards `score`
    Platform::Ref<Platform::Text> scoreText;
    float highScore = 0;
    float scoreMultiplier = 1;
    Platform::ObjectRef readyGoEffect;  // copied once at start
    float startDelay = 1;
    bool isGameOver = false;  // lost or won
    std::string mainMenuLevelName = "PelMenu";
    std::string confirmButton = "Submit";  // restarts after the end
    std::string pauseButton = "Cancel";    // pauses; after the end, the main menu
    bool isPaused = false;
    Platform::ObjectRef gameCanvas;
    Platform::ObjectRef progressCanvas;  // a filled image with a child "Text" (the level number)
    Platform::ObjectRef pauseCanvas;
    Platform::ObjectRef gameOverCanvas;
    Platform::ObjectRef levelUpCanvas;  // child "Text"; its clip animation plays on level-up
    Platform::ObjectRef gameSuccessCanvas;
    Platform::AudioClip* soundLevelUp = nullptr;
    Platform::AudioClip* soundGameOver = nullptr;
    Platform::AudioClip* soundGameSuccess = nullptr;
    std::string soundSourceTag = "GameController";
    Platform::ObjectRef soundSource;

    // --- Spawning, score and levels ---
    // Creates a copy of one entry of `list`, drawn uniformly, at a random point of the play area
    // (nothing for an empty list or an entry without a template).
    Platform::GameObject* SpawnObject(const std::vector<Types::Spawn>& list);
    // Adds `changeValue` times the score multiplier to the score.
    void ChangeScore(int changeValue);
    // Shows the rolling score and the level progress, and passes at most one level threshold.
    void UpdateScore();
    // Goes on to the next level, or ends the game in success after the last.
    void LevelUp();
    // Shows the level number and takes over the level's enemy limit.
    void UpdateLevel();
    // The level-up banner in the current language, its clip and sound.
    void LevelUpEffect();
    // Frees an enemy's slot `delayTime` seconds from now, unless the game has ended.
    void DelEnemy(float delayTime);
    Platform::Routine DoDelEnemy(float delayTime);

    // --- Input ---
    void JoystickOn();
    void JoystickOff();

    // --- Power-ups ---
    // Runs power-up `powerupIndex` for its length, or refills it if it runs already.
    Platform::Routine ActivatePowerup(int powerupIndex);
    // Forwards to the character (no receiver required).
    void SetSpeedMultiplier(float setValue);
    void SetScoreMultiplier(int setValue);
    // Forward the character's timed states to it.
    void GoImmortal();
    void GoKiller();
    void GoTiny();

    // --- The end of a game, pause and revive ---
    // Ends the game lost: `delay` seconds later the game-over screen with score and best.
    Platform::Routine GameOver(float delay);
    // Ends the game won: the character leaves at once, the success screen `delay` seconds later.
    Platform::Routine GameSuccess(float delay);
    // Resumes a lost game in place: the character back at the start, immortal for a while.
    void Revive();
    void Pause(bool showMenu);
    void Unpause();
    void Restart();   // reloads the active scene
    void MainMenu();  // loads `mainMenuLevelName`

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(Platform::ClassBuilder<PelGameController>& b);

private:
    // Whether a shown end screen's focused button gets the confirm key from the event system.
    bool EndScreenTakesConfirm() const;
    // The input step of the frame: the new target from joystick, keys or pointer.
    void UpdateTarget();
    void KeyStep();
    void PointerStep();
    void ClampTarget();
    // The live character's object, or nullptr while it is missing or dead.
    Platform::GameObject* Character() const;
    // The shared steps of both end screens: texts, the best score stored, the sound.
    void ShowEndScreen(Platform::GameObject& canvas, Platform::AudioClip* sound);
    void PlayOnSoundSource(Platform::AudioClip* clip);
    static void Show(const Platform::ObjectRef& object, bool show);

    // Interned once at start so the frame loop never hashes a name.
    Platform::Name confirmButtonName_, pauseButtonName_;
    bool won_ = false;  // the game ended in success: a revive does nothing
};

}  // namespace Pelbrook
