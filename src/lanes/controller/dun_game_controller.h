// The lane controller: the one component that runs a lane-crossing game. Its object carries the
// tag "GameController". Lanes are laid along +x ahead of the camera holder, each a copy of a
// lane template at (x, 0, 0); the chosen character hops on the unit grid and reports its score
// and deaths here; a death line follows behind. The controller also owns lives and the respawn
// marker, the timed power-ups, pause, game over, victory, restart and the revive.
//
// The implementation is split by concern: set-up and the frame loop (dun_game_controller.cpp),
// lane creation (lane_creation.cpp), input and moves (moves.cpp), score and speeds (score.cpp),
// lives and respawn (lives.cpp), power-ups and pause (powerups_and_pause.cpp), the end of a
// game (game_end.cpp) and the revive with the places it may put the character back (revive.cpp).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "lanes/types/lane.h"
#include "lanes/types/powerup.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/name.h"

namespace Platform {
class AudioClip;
class Text;
}  // namespace Platform

namespace Dunmarra {

class DunGameController : public Platform::Component {
    POCKET_COMPONENT(DunGameController)
public:
    // The controller of the running scene, from its creation on (none once its scene is gone).
    static Platform::Ref<DunGameController> instance;
    // Scratch position for putting a character at the respawn marker.
    static Platform::Vec3 targetPosition;

    std::vector<Platform::ObjectRef> playerObjects;  // the characters, each with a DunPlayer
    int currentPlayer = 0;
    int lives = 3;
    Platform::Ref<Platform::Text> livesText;
    float respawnTime = 1.2f;
    Platform::ObjectRef respawnObject;  // the marker the player steers while the character is away
    Platform::ObjectRef cameraObject;   // the camera holder; none: the object tagged "MainCamera"
    Platform::ObjectRef moveButtonsObject;
    bool swipeControls = false;
    Platform::Vec3 swipeStart{0};
    Platform::Vec3 swipeEnd{0};
    float swipeDistance = 10;
    float swipeTimeout = 1;
    float swipeTimeoutCount = 0;
    std::vector<Types::Powerup> powerups;
    bool stopPowerupsOnDeath = false;
    std::vector<Types::Lane> lanes;
    std::vector<Types::Lane> lanesList;  // weighted, built at start
    Platform::ObjectRef victoryLane;
    int lanesToVictory = 0;
    int lanesCreated = 0;
    std::vector<Types::ObjectDrop> objectDrops;
    std::vector<Platform::ObjectRef> objectDropList;  // weighted, built at start
    bool dropInSequence = true;
    int currentDrop = -1;
    int objectDropOffset = 4;
    int precreateLanes = 20;
    float nextLanePosition = 1;
    int score = 0;
    Platform::Ref<Platform::Text> scoreText;
    int highScore = 0;
    int scoreMultiplier = 1;
    std::string coinsSettingKey = "Dunmarra_Coins";
    float gameSpeed = 1;
    int levelUpEveryCoins = 5;
    int increaseCount = 0;
    Platform::ObjectRef deathLineObject;
    float deathLineTargetPosX = 0;
    float deathLineSpeed = 1;
    float deathLineSpeedIncrease = 1;
    float deathLineSpeedMax = 1.5f;
    Platform::ObjectRef gameCanvas;
    Platform::ObjectRef pauseCanvas;
    Platform::ObjectRef gameOverCanvas;
    Platform::ObjectRef victoryCanvas;
    bool isGameOver = false;
    std::string mainMenuLevelName = "MainMenu";
    Platform::AudioClip* soundLevelUp = nullptr;
    Platform::AudioClip* soundGameOver = nullptr;
    Platform::AudioClip* soundVictory = nullptr;
    std::string soundSourceTag = "GameController";
    std::string confirmButton = "Submit";  // empty: no key restarts after the end
    std::string pauseButton = "Cancel";
    bool isPaused = false;
    int index = 0;

    // --- Lanes, moves, score and speeds ---
    // Creates the next lane (or the finish lane once its turn has come) and maybe a drop on it.
    void CreateLane();
    // Adds `changeValue` times the multiplier to the score; counts towards the next level-up.
    void ChangeScore(int changeValue);
    void SetScoreMultiplier(int setValue);
    // Raises the death line's speed while the raised value stays below its maximum.
    void LevelUp();
    // Shows character `playerNumber`, hides the others and takes its health as the lives.
    void SetPlayer(int playerNumber);
    // Sends `Move` to the character in play, or to the respawn marker while it stands in.
    void MovePlayer(std::string moveDirection);
    // Sets the game's time scale; the sound's pitch flips between 1 and 0.5 on each call.
    void SetGameSpeed(float setValue);
    // Forwards a hop-speed factor to the character in play (or the marker).
    void SetPlayerSpeed(float setValue);
    // Pulls the death line's target back to the camera holder.
    void ResetDeathLine();

    // --- Lives, power-ups, pause and the end of a game ---
    // Adds to the lives; a loss with lives left shows the marker and respawns after a while.
    Platform::Routine ChangeLives(int changeValue);
    // Runs power-up `powerupIndex` for its length, or refills it if it runs already.
    Platform::Routine ActivatePowerup(int powerupIndex);
    Platform::Routine GameOver(float delay);
    Platform::Routine Victory(float delay);
    void Pause();
    void Unpause();
    void Restart();
    void MainMenu();
    // Resumes a lost game with full lives (after a watched rewarded video): the character stands
    // on the last row without traffic it stood on, the death line falls back behind it, and a
    // short shield keeps it safe meanwhile.
    void Revive();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(Platform::ClassBuilder<DunGameController>& b);

    // The object that receives moves: the character in play if shown, else the marker if shown.
    Platform::GameObject* MoveTarget() const;
    // The character in play, shown or not (none when `currentPlayer` names no character).
    Platform::GameObject* CurrentPlayerObject() const;
    // The score this game has added to the stored coins so far (its ends, a revive included).
    int coinsCredited() const { return coinsCredited_; }
    // Whether one more lane may be created (the finish lane comes once, then nothing).
    bool LaneGateOpen() const;

private:
    void ReadSwipes();
    void FollowCamera(float dt);
    void MoveDeathLine(float dt);
    void ShowObject(const Platform::ObjectRef& object, bool show);
    void PlayOnSoundSource(Platform::AudioClip* clip);
    void ShowScore();
    void ShowLives();
    // Credits the stored coins with the score not yet credited in this game.
    void CreditCoins();
    // Shows an end screen's score lines; `captions` from the phrase book or as written.
    void FillEndScreen(Platform::GameObject& screen, bool localized);
    void StopPowerups();
    // Notes where the character in play has stood still, on its own feet, for a moment.
    void NoteStandingSpot(float dt);
    // Where a revived character comes back: the latest spot it stood on in a row without traffic.
    Platform::Vec3 ReviveSpot() const;

    Platform::Name confirmButtonName_, pauseButtonName_;
    int coinsCredited_ = 0;  // of this game's score, how much the stored coins hold already
    bool victorious_ = false;
    // The latest spots the character stood on, a ring with the newest at spotNext_ - 1.
    static constexpr int kSpotHistory = 16;
    std::array<Platform::Vec3, kSpotHistory> spots_{};
    int spotCount_ = 0, spotNext_ = 0;
    float standTime_ = 0;
};

}  // namespace Dunmarra
