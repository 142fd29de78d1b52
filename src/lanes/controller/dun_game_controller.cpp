// Set-up and the frame loop of the lane controller. The frame runs: the pause and end keys (and
// swipes while playing), at most one new lane, the camera holder's follow, the death line.
#include "lanes/controller/dun_game_controller.h"

#include "lanes/lane_keys.h"
#include "lanes/lane_stored.h"
#include "lanes/dun_player.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/storage/settings.h"

namespace Dunmarra {

using namespace Platform;

Ref<DunGameController> DunGameController::instance;
Vec3 DunGameController::targetPosition{0};

// The quoted names are independent of the C++ identifiers, so renaming a member leaves its
// registered name as it was unless the string changes too.
void DunGameController::Describe(ClassBuilder<DunGameController>& b) {
    b.StaticField("instance", &DunGameController::instance);
    b.StaticField("targetPosition", &DunGameController::targetPosition);
    b.Field("playerObjects", &DunGameController::playerObjects);
    b.Field("currentPlayer", &DunGameController::currentPlayer);
    b.Field("lives", &DunGameController::lives);
    b.Field("livesText", &DunGameController::livesText);
    b.Field("respawnTime", &DunGameController::respawnTime);
    b.Field("respawnObject", &DunGameController::respawnObject);
    b.Field("cameraObject", &DunGameController::cameraObject);
    b.Field("moveButtonsObject", &DunGameController::moveButtonsObject);
    b.Field("swipeControls", &DunGameController::swipeControls);
    b.Field("swipeStart", &DunGameController::swipeStart);
    b.Field("swipeEnd", &DunGameController::swipeEnd);
    b.Field("swipeDistance", &DunGameController::swipeDistance);
    b.Field("swipeTimeout", &DunGameController::swipeTimeout);
    b.Field("swipeTimeoutCount", &DunGameController::swipeTimeoutCount);
    b.Field("powerups", &DunGameController::powerups);
    b.Field("stopPowerupsOnDeath", &DunGameController::stopPowerupsOnDeath);
    b.Field("lanes", &DunGameController::lanes);
    b.Field("lanesList", &DunGameController::lanesList);
    b.Field("victoryLane", &DunGameController::victoryLane);
    b.Field("lanesToVictory", &DunGameController::lanesToVictory);
    b.Field("lanesCreated", &DunGameController::lanesCreated);
    b.Field("objectDrops", &DunGameController::objectDrops);
    b.Field("objectDropList", &DunGameController::objectDropList);
    b.Field("dropInSequence", &DunGameController::dropInSequence);
    b.Field("currentDrop", &DunGameController::currentDrop);
    b.Field("objectDropOffset", &DunGameController::objectDropOffset);
    b.Field("precreateLanes", &DunGameController::precreateLanes);
    b.Field("nextLanePosition", &DunGameController::nextLanePosition);
    b.Field("score", &DunGameController::score);
    b.Field("scoreText", &DunGameController::scoreText);
    b.Field("highScore", &DunGameController::highScore);
    b.Field("scoreMultiplier", &DunGameController::scoreMultiplier);
    b.Field("coinsSettingKey", &DunGameController::coinsSettingKey);
    b.Field("gameSpeed", &DunGameController::gameSpeed);
    b.Field("levelUpEveryCoins", &DunGameController::levelUpEveryCoins);
    b.Field("increaseCount", &DunGameController::increaseCount);
    b.Field("deathLineObject", &DunGameController::deathLineObject);
    b.Field("deathLineTargetPosX", &DunGameController::deathLineTargetPosX);
    b.Field("deathLineSpeed", &DunGameController::deathLineSpeed);
    b.Field("deathLineSpeedIncrease", &DunGameController::deathLineSpeedIncrease);
    b.Field("deathLineSpeedMax", &DunGameController::deathLineSpeedMax);
    b.Field("gameCanvas", &DunGameController::gameCanvas);
    b.Field("pauseCanvas", &DunGameController::pauseCanvas);
    b.Field("gameOverCanvas", &DunGameController::gameOverCanvas);
    b.Field("victoryCanvas", &DunGameController::victoryCanvas);
    b.Field("isGameOver", &DunGameController::isGameOver);
    b.Field("mainMenuLevelName", &DunGameController::mainMenuLevelName);
    b.Field("soundLevelUp", &DunGameController::soundLevelUp);
    b.Field("soundGameOver", &DunGameController::soundGameOver);
    b.Field("soundVictory", &DunGameController::soundVictory);
    b.Field("soundSourceTag", &DunGameController::soundSourceTag);
    b.Field("confirmButton", &DunGameController::confirmButton);
    b.Field("pauseButton", &DunGameController::pauseButton);
    b.Field("isPaused", &DunGameController::isPaused);
    b.Field("index", &DunGameController::index);

    b.Op("CreateLane", &DunGameController::CreateLane);
    b.Op("ChangeScore", &DunGameController::ChangeScore);
    b.Op("SetScoreMultiplier", &DunGameController::SetScoreMultiplier);
    b.Op("LevelUp", &DunGameController::LevelUp);
    b.Op("SetPlayer", &DunGameController::SetPlayer);
    b.Op("MovePlayer", &DunGameController::MovePlayer);
    b.Op("SetGameSpeed", &DunGameController::SetGameSpeed);
    b.Op("SetPlayerSpeed", &DunGameController::SetPlayerSpeed);
    b.Op("ResetDeathLine", &DunGameController::ResetDeathLine);
    b.Op("ChangeLives", &DunGameController::ChangeLives);
    b.Op("ActivatePowerup", &DunGameController::ActivatePowerup);
    b.Op("GameOver", &DunGameController::GameOver);
    b.Op("Victory", &DunGameController::Victory);
    b.Op("Pause", &DunGameController::Pause);
    b.Op("Unpause", &DunGameController::Unpause);
    b.Op("Restart", &DunGameController::Restart);
    b.Op("MainMenu", &DunGameController::MainMenu);
    b.Op("Revive", &DunGameController::Revive);
}

void DunGameController::Awake() {
    instance = this;
    Time::SetTimeScale(gameSpeed);
}

// Clears the shared reference only while it still points here, so a controller that has already
// taken over in its own Awake keeps its place.
void DunGameController::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void DunGameController::Start() {
    // The button names are converted once here; a later change to either string does not alter
    // which button Update asks for.
    confirmButtonName_ = Name(confirmButton);
    pauseButtonName_ = Name(pauseButton);

    ChangeScore(0);
    StartRoutine(ChangeLives(0), Name("ChangeLives"));
    ShowObject(gameOverCanvas, false);
    ShowObject(victoryCanvas, false);
    // Read before play so that the end screen can tell whether this game's score beats the best
    // one known at the start.
    highScore = Stored::HighScore(SceneManager::ActiveSceneName()).Best();

    // Weights become repetition: chances of 3 and 1 give four entries, so an even draw takes the
    // first lane three times in four. A chance of zero or less leaves the lane out.
    lanesList.clear();
    for (const Types::Lane& lane : lanes)
        for (int i = 0; i < lane.laneChance; ++i) lanesList.push_back(lane);
    // Same weighting as the lanes, but only the object is kept.
    objectDropList.clear();
    for (const Types::ObjectDrop& drop : objectDrops)
        for (int i = 0; i < drop.dropChance; ++i) objectDropList.push_back(drop.droppedObject);

    currentPlayer = Stored::CurrentPlayer().Get(currentPlayer);
    // The stored number may not fit this scene's list, so it is checked before use. With no
    // characters at all, 0 is out of range too, and CurrentPlayerObject then returns null.
    if (currentPlayer < 0 || currentPlayer >= int(playerObjects.size())) {
        Log::Warning("The stored character " + std::to_string(currentPlayer) + " is not one of the " +
                     std::to_string(playerObjects.size()) + " characters of this scene; character 0 plays");
        currentPlayer = 0;
    }
    SetPlayer(currentPlayer);

    // A holder assigned in the scene wins over the tag. If neither gives one, Update adds no lanes
    // and moves neither camera nor death line.
    if (!cameraObject) cameraObject = gameObject().world().FindWithTag(Name(Keys::kMainCamera));
    // The gate is asked again before each lane, because creating one can close it; the row may
    // then end short of precreateLanes.
    if (!lanesList.empty())
        for (int i = 0; i < precreateLanes; ++i)
            if (LaneGateOpen()) CreateLane();
    for (Types::Powerup& p : powerups) {
        // The configured length must be saved before duration is zeroed, or it would be lost. The
        // loop takes each power-up by reference so that both writes reach the list.
        p.durationMax = p.duration;
        p.duration = 0;
        ShowObject(p.icon, false);
    }
    if (swipeControls) ShowObject(moveButtonsObject, false);
    // Starting the target at the line's own place keeps the line from being drawn towards x = 0 in
    // the first frames.
    if (deathLineObject) deathLineTargetPosX = deathLineObject->position().x;

    // A finish needs a lane, a positive lane count and a canvas. These checks only warn, and the
    // game starts regardless; having neither lane nor count is accepted silently.
    if (victoryLane && lanesToVictory <= 0)
        Log::Warning("If you want the victory lane to appear you must set the number of lanes to victory higher than 0");
    if (!victoryLane && lanesToVictory > 0)
        Log::Warning("You must assign a victory lane which will appear after you passed the number of lanes to victory");
    if (victoryLane && lanesToVictory > 0 && !victoryCanvas)
        Log::Warning("You must set a victory canvas from the scene that will appear when you win the game ( similar to "
                     "how the game over canvas is set )");
}

void DunGameController::Update() {
    const float dt = Time::deltaTime();
    // After the end the pause button changes its meaning and loads the main menu instead of
    // toggling pause.
    if (isGameOver) {
        if (!confirmButton.empty() && Input::GetButtonDown(confirmButtonName_)) Restart();
        if (Input::GetButtonDown(pauseButtonName_)) SceneManager::LoadScene(mainMenuLevelName);
    } else {
        if (Input::GetButtonDown(pauseButtonName_)) {
            if (isPaused) Unpause();
            else Pause();
        }
        if (swipeControls) ReadSwipes();
        // Paused frames are left out so that waiting in the pause screen does not count as
        // standing still.
        if (!isPaused) NoteStandingSpot(dt);
    }
    // Keeps the lanes precreateLanes units ahead of the holder. With 20 and the holder at x = 5.5,
    // a next position of 25 is 19.5 ahead, so a lane is created; at 26 it waits. This goes on
    // after game over as well.
    if (!lanesList.empty() && cameraObject && nextLanePosition - cameraObject->position().x < float(precreateLanes) &&
        LaneGateOpen())
        CreateLane();
    // MoveDeathLine uses the holder without a check of its own and relies on this return. The
    // follow runs first, so the line sees the holder's position of this frame.
    if (!cameraObject) return;
    FollowCamera(dt);
    if (deathLineObject) MoveDeathLine(dt);
}

void DunGameController::FollowCamera(float dt) {
    GameObject* target = MoveTarget();
    if (!target) return;
    GameObject& holder = *cameraObject;
    const Vec3 from = holder.position(), to = target->position();
    // Each frame closes a share of the gap: at dt = 0.02 that is 6%, or 0.3 of a gap of 5. The cap
    // at 1 makes a very long frame land on the target instead of passing it.
    const float t = std::min(3 * dt, 1.0f);
    // Height is pinned to 0, so hops do not shake the camera.
    holder.SetPosition(Vec3(from.x + (to.x - from.x) * t, 0, from.z + (to.z - from.z) * t));
}

// The line chases a target that is never behind the holder and, until game over, also advances by
// itself. With the holder at 10, the target at 8, speed 1 and dt = 0.02, the target becomes 10 and
// then 10.02. A player who stands still is therefore still caught up with.
void DunGameController::MoveDeathLine(float dt) {
    const float holderX = cameraObject->position().x;
    if (holderX > deathLineTargetPosX) deathLineTargetPosX = holderX;
    if (!isGameOver) deathLineTargetPosX += deathLineSpeed * dt;
    GameObject& line = *deathLineObject;
    const Vec3 at = line.position();
    // Moves 0.5 * dt of the remaining way, so the line speeds up the further it lags: at 4 with a
    // target of 10.02 and dt = 0.02 it advances 1% of 6.02, to about 4.06. Behind a target moving
    // at a steady 1 unit per second it settles about 2 units back.
    line.SetPosition(Lerp(at, Vec3(deathLineTargetPosX, at.y, at.z), 0.5f * dt));
}

GameObject* DunGameController::CurrentPlayerObject() const {
    // Guards the index on every call, since currentPlayer is a public field and the list may be
    // empty. The entry itself can still be an empty reference, so callers must test the result.
    if (currentPlayer < 0 || currentPlayer >= int(playerObjects.size())) return nullptr;
    return playerObjects[std::size_t(currentPlayer)].Get();
}

// The character takes precedence when both are shown. FollowCamera uses this too, so the camera
// goes along with the marker while the character is hidden, and stays where it is when neither is
// active.
GameObject* DunGameController::MoveTarget() const {
    if (GameObject* player = CurrentPlayerObject(); player && player->activeInHierarchy()) return player;
    if (GameObject* marker = respawnObject.Get(); marker && marker->activeInHierarchy()) return marker;
    return nullptr;
}

// An unset or destroyed object is passed over, which lets callers hand in optional canvases and
// icons unchecked.
void DunGameController::ShowObject(const ObjectRef& object, bool show) {
    if (GameObject* o = object.Get()) o->SetActive(show);
}

}  // namespace Dunmarra
