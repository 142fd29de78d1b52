// Set-up and the per-frame loop of the coin-chase controller. The frame runs, in this order: the
// rolling score; the start delay (nothing else runs during it); after the end only the confirm
// and pause buttons (an end screen whose focused button takes the confirm key presses that
// button instead, so Enter on its menu button goes to the menu); otherwise the pause key, the target from input, clamped to the play area
// and handed to the character, the item timer, and the enemy timer (which stands still while the
// level's enemy limit is reached).
#include "coinchase/controller/pel_game_controller.h"

#include <cmath>

#include "coinchase/coinchase_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/storage/settings.h"
#include "platform/ui/event_system.h"

namespace Pelbrook {

using namespace Platform;

Ref<PelGameController> PelGameController::instance;

// Ties every public field, and the operations below, to a quoted name. The names are plain
// strings, so renaming a member in C++ does not change them. The private fields are not listed.
void PelGameController::Describe(ClassBuilder<PelGameController>& b) {
    b.StaticField("instance", &PelGameController::instance);
    b.Field("UseJoyStick", &PelGameController::UseJoyStick);
    b.Field("joystickControl", &PelGameController::joystickControl);
    b.Field("gameAreaLimits", &PelGameController::gameAreaLimits);
    b.Field("targetPosition", &PelGameController::targetPosition);
    b.Field("groundPlane", &PelGameController::groundPlane);
    b.Field("usingMouse", &PelGameController::usingMouse);
    b.Field("playerObject", &PelGameController::playerObject);
    b.Field("startPosition", &PelGameController::startPosition);
    b.Field("levels", &PelGameController::levels);
    b.Field("currentLevel", &PelGameController::currentLevel);
    b.Field("levelNamePrefix", &PelGameController::levelNamePrefix);
    b.Field("enemyCount", &PelGameController::enemyCount);
    b.Field("enemyLimit", &PelGameController::enemyLimit);
    b.Field("enemies", &PelGameController::enemies);
    b.Field("enemyList", &PelGameController::enemyList);
    b.Field("enemyDelay", &PelGameController::enemyDelay);
    b.Field("enemyDelayCount", &PelGameController::enemyDelayCount);
    b.Field("items", &PelGameController::items);
    b.Field("itemsList", &PelGameController::itemsList);
    b.Field("itemDelay", &PelGameController::itemDelay);
    b.Field("itemDelayCount", &PelGameController::itemDelayCount);
    b.Field("powerups", &PelGameController::powerups);
    b.Field("score", &PelGameController::score);
    b.Field("scoreCount", &PelGameController::scoreCount);
    b.Field("scoreText", &PelGameController::scoreText);
    b.Field("highScore", &PelGameController::highScore);
    b.Field("scoreMultiplier", &PelGameController::scoreMultiplier);
    b.Field("readyGoEffect", &PelGameController::readyGoEffect);
    b.Field("startDelay", &PelGameController::startDelay);
    b.Field("isGameOver", &PelGameController::isGameOver);
    b.Field("mainMenuLevelName", &PelGameController::mainMenuLevelName);
    b.Field("confirmButton", &PelGameController::confirmButton);
    b.Field("pauseButton", &PelGameController::pauseButton);
    b.Field("isPaused", &PelGameController::isPaused);
    b.Field("gameCanvas", &PelGameController::gameCanvas);
    b.Field("progressCanvas", &PelGameController::progressCanvas);
    b.Field("pauseCanvas", &PelGameController::pauseCanvas);
    b.Field("gameOverCanvas", &PelGameController::gameOverCanvas);
    b.Field("levelUpCanvas", &PelGameController::levelUpCanvas);
    b.Field("gameSuccessCanvas", &PelGameController::gameSuccessCanvas);
    b.Field("soundLevelUp", &PelGameController::soundLevelUp);
    b.Field("soundGameOver", &PelGameController::soundGameOver);
    b.Field("soundGameSuccess", &PelGameController::soundGameSuccess);
    b.Field("soundSourceTag", &PelGameController::soundSourceTag);
    b.Field("soundSource", &PelGameController::soundSource);

    // SpawnObject takes a spawn list, which no message carries: the frame step alone calls it.
    b.Op("ChangeScore", &PelGameController::ChangeScore);
    b.Op("UpdateScore", &PelGameController::UpdateScore);
    b.Op("LevelUp", &PelGameController::LevelUp);
    b.Op("UpdateLevel", &PelGameController::UpdateLevel);
    b.Op("LevelUpEffect", &PelGameController::LevelUpEffect);
    b.Op("DelEnemy", &PelGameController::DelEnemy);
    b.Op("DoDelEnemy", &PelGameController::DoDelEnemy);
    b.Op("JoystickOn", &PelGameController::JoystickOn);
    b.Op("JoystickOff", &PelGameController::JoystickOff);

    b.Op("ActivatePowerup", &PelGameController::ActivatePowerup);
    b.Op("SetSpeedMultiplier", &PelGameController::SetSpeedMultiplier);
    b.Op("SetScoreMultiplier", &PelGameController::SetScoreMultiplier);
    b.Op("GoImmortal", &PelGameController::GoImmortal);
    b.Op("GoKiller", &PelGameController::GoKiller);
    b.Op("GoTiny", &PelGameController::GoTiny);
    b.Op("GameOver", &PelGameController::GameOver);
    b.Op("GameSuccess", &PelGameController::GameSuccess);
    b.Op("Revive", &PelGameController::Revive);
    b.Op("Pause", &PelGameController::Pause);
    b.Op("Unpause", &PelGameController::Unpause);
    b.Op("Restart", &PelGameController::Restart);
    b.Op("MainMenu", &PelGameController::MainMenu);
}

namespace {

// The list with each entry standing `spawnChance` times in a row; a weight below 0 counts as 0.
std::vector<Types::Spawn> Expand(const std::vector<Types::Spawn>& weighted) {
    // Weights 2, 0 and 1 for A, B and C give A, A, C, so a uniform draw picks A two times in three
    // and never B.
    std::vector<Types::Spawn> expanded;
    for (const Types::Spawn& entry : weighted)
        for (int i = 0; i < entry.spawnChance; ++i) expanded.push_back(entry);
    return expanded;
}

// The stored best, which a damaged store could hold as a number no score ever beats.
float StoredHighScore(const std::string& key) {
    // Infinity would stay above every score, and a comparison with NaN is always false, so neither
    // could be replaced by the score > highScore test at the end of a game.
    const float stored = Settings::GetFloat(key, 0);
    if (std::isfinite(stored)) return stored;
    Log::Warning("Stored \"" + key + "\" is not a number; the best score starts at 0");
    return 0;
}

}  // namespace

void PelGameController::Awake() {
    // Set before the character is made, so whatever runs during its creation can already find the
    // controller.
    instance = this;
    // Shown for its own set-up; the start hides it again.
    Show(pauseCanvas, true);
    if (GameObject* original = playerObject.Get()) {
        GameObject* start = startPosition.Get();
        GameObject& character = start ? gameObject().world().Instantiate(*original, start->position(), start->rotation())
                                      : gameObject().world().Instantiate(*original);
        // From here on playerObject means the copy. Later steps such as Revive and Character()
        // refuse a template, so without this line they would find no character.
        playerObject = character.ref();
    }
    // The target begins where the character stands, so it has no way to go until input moves the
    // target. With neither object present the authored targetPosition stays.
    if (GameObject* start = startPosition.Get()) targetPosition = start->position();
    else if (GameObject* character = playerObject.Get()) targetPosition = character->position();
    static const Name setTarget("SetTargetPosition");
    // Sent here because Update sends no target until startDelay has run out.
    if (GameObject* character = playerObject.Get()) character->SendMessage(setTarget, targetPosition);
}

void PelGameController::Start() {
    // Update compares against these interned names, so changing confirmButton or pauseButton after
    // this point has no effect on it.
    confirmButtonName_ = Name(confirmButton);
    pauseButtonName_ = Name(pauseButton);

    if (levels.empty()) Log::Warning("You must assign at least one level in the gamecontroller");
    else if (currentLevel < 0 || currentLevel >= int(levels.size()))
        Log::Warning("The gamecontroller's currentLevel " + std::to_string(currentLevel) + " lies outside its " +
                     std::to_string(levels.size()) + " levels; the game will not level");
    UpdateScore();
    Show(gameOverCanvas, false);
    Show(pauseCanvas, false);
    // For the scene "PelGame" the key is "PelGameQuillby_HighScore". Stored::HighScore builds the
    // same key for writing, so the two must change together.
    highScore = StoredHighScore(SceneManager::ActiveSceneName() + Keys::kHighScoreSuffix);
    // Both lists are built once, replacing whatever they held. Later changes to items or enemies
    // do not reach the spawning.
    itemsList = Expand(items);
    enemyList = Expand(enemies);
    if (itemsList.empty()) Log::Warning("The gamecontroller's item list has no entry to draw; no item will spawn");
    if (enemyList.empty()) Log::Warning("The gamecontroller's enemy list has no entry to draw; no enemy will spawn");
    // The authored duration is the full length; from here on duration is the time left. An
    // authored 10 becomes durationMax 10 and duration 0, meaning not running. A second pass would
    // set durationMax to 0 and lose the length.
    for (Types::Powerup& p : powerups) {
        p.durationMax = p.duration;
        p.duration = 0;
        Show(p.icon, false);
    }
    // An object found by tag replaces the assigned sound source; otherwise the assigned one stays.
    if (GameObject* found = gameObject().world().FindWithTag(Name(soundSourceTag))) soundSource = found;
    UpdateLevel();
    if (GameObject* effect = readyGoEffect.Get()) gameObject().world().Instantiate(*effect);
}

bool PelGameController::EndScreenTakesConfirm() const {
    // The event system acts on the confirm key only if it sends navigation events and uses the
    // same button name. The focus must also be active and lie under an end screen that is showing;
    // focus anywhere else leaves the key to the controller.
    const EventSystem* events = EventSystem::current();
    if (!events || !events->sendNavigationEvents || events->submitButton != confirmButtonName_) return false;
    const GameObject* focus = events->currentSelectedGameObject();
    if (!focus || !focus->activeInHierarchy()) return false;
    for (const ObjectRef& screen : {gameOverCanvas, gameSuccessCanvas})
        if (const GameObject* s = screen.Get(); s && s->activeInHierarchy() && focus->IsChildOf(*s)) return true;
    return false;
}

void PelGameController::Update() {
    const float dt = Time::deltaTime();
    if (scoreCount < score) {
        // Each frame closes a share of the gap: with dt 0.02 that is 0.2, so a shown 0 heading for
        // 100 goes to 20, then 36. The clamp keeps a frame longer than 0.1 seconds from
        // overshooting. This stands before the returns below so that the number also climbs after
        // the end.
        scoreCount = Lerp(scoreCount, score, Clamp01(dt * 10));
        UpdateScore();
    }
    if (startDelay > 0) {
        startDelay -= dt;
        return;
    }
    if (isGameOver) {
        // Without the second test one key press would both restart the scene and press the focused
        // button.
        if (Input::GetButtonDown(confirmButtonName_) && !EndScreenTakesConfirm()) Restart();
        if (Input::GetButtonDown(pauseButtonName_)) SceneManager::LoadScene(mainMenuLevelName);
        return;
    }
    // The frame goes on after a pause: Pause sets the time scale to 0, and KeyStep checks isPaused
    // itself.
    if (Input::GetButtonDown(pauseButtonName_)) {
        if (isPaused) Unpause();
        else Pause(true);
    }
    UpdateTarget();
    // Must come between choosing the target and sending it, so the character is not sent outside
    // the area: with a right edge of 6, an x of 7 becomes 6.
    ClampTarget();
    static const Name setTarget("SetTargetPosition");
    if (GameObject* character = Character()) character->SendMessage(setTarget, targetPosition);

    // The count starts at 0 by default, so the first item comes in the first played frame. The
    // spawn falls in the frame after the count runs out, and the remainder is not carried over: a
    // delay of 1 with frames of 0.25 seconds gives an item every 1.25 seconds.
    if (itemDelayCount > 0) {
        itemDelayCount -= dt;
    } else {
        itemDelayCount = itemDelay;
        SpawnObject(itemsList);
    }
    // This leaves the whole method, so a step that must run every frame belongs above it. The
    // enemy count-down keeps its value and goes on once a slot is freed.
    if (enemyCount >= enemyLimit) return;
    if (enemyDelayCount > 0) {
        enemyDelayCount -= dt;
    } else {
        // Restarted even if nothing can be created, so a failed spawn waits a full delay before
        // the next try.
        enemyDelayCount = enemyDelay;
        if (GameObject* enemy = SpawnObject(enemyList)) {
            static const Name setLimits("SetGameAreaLimits");
            enemy->SendMessage(setLimits, gameAreaLimits);
            // Only an enemy that was really created takes a slot; DelEnemy gives it back later.
            ++enemyCount;
        }
    }
}

// An inactive parent also counts as absent here. Callers skip their step on nullptr, so a dead
// character gets no target.
GameObject* PelGameController::Character() const {
    GameObject* character = playerObject.Get();
    return character && character->activeInHierarchy() && !character->isTemplate() ? character : nullptr;
}

void PelGameController::Show(const ObjectRef& object, bool show) {
    // An empty reference is passed over, so a scene may leave out any of the screens.
    if (GameObject* o = object.Get()) o->SetActive(show);
}

}  // namespace Pelbrook
