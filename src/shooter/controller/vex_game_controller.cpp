// Set-up and the per-frame loop of the round controller. The frame runs: score count-up; the
// start delay (nothing else runs during it); after the end only the restart and menu buttons;
// otherwise pause, input, the item timer, the enemy timer, the boss, and the end of a boss round.
#include "shooter/controller/vex_game_controller.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "shooter/menu/vex_shop.h"
#include "shooter/vex_enemy.h"
#include "shooter/vex_item.h"
#include "shooter/vex_player.h"
#include "shooter/vex_keys.h"
#include "shooter/vex_stored.h"

namespace Vexmoor {

using namespace Platform;

// Awake overwrites this without looking at its old value, so if a scene held two controllers, the
// one created last would be the one found here.
Ref<VexGameController> VexGameController::instance;

// The quoted names are kept apart from the C++ members: renaming a member must leave its string as
// it is, or whatever refers to it by name no longer finds it. The private money credit and the
// interned button names are not registered; Awake and Start fill them instead.
void VexGameController::Describe(ClassBuilder<VexGameController>& b) {
    b.StaticField("instance", &VexGameController::instance);
    b.Field("UseJoyStick", &VexGameController::UseJoyStick);
    b.Field("joystickControl", &VexGameController::joystickControl);
    b.Field("joystickButton", &VexGameController::joystickButton);
    b.Field("joyButtonHold", &VexGameController::joyButtonHold);
    b.Field("playerObject", &VexGameController::playerObject);
    b.Field("enemies", &VexGameController::enemies);
    b.Field("spawnDistance", &VexGameController::spawnDistance);
    b.Field("spawnDelay", &VexGameController::spawnDelay);
    b.Field("spawnDelayCount", &VexGameController::spawnDelayCount);
    b.Field("items", &VexGameController::items);
    b.Field("itemDelay", &VexGameController::itemDelay);
    b.Field("itemDelayCount", &VexGameController::itemDelayCount);
    b.Field("powerups", &VexGameController::powerups);
    b.Field("rounds", &VexGameController::rounds);
    b.Field("currentLevel", &VexGameController::currentLevel);
    b.Field("enemyCount", &VexGameController::enemyCount);
    b.Field("killCount", &VexGameController::killCount);
    b.Field("bossSpawned", &VexGameController::bossSpawned);
    b.Field("currentBoss", &VexGameController::currentBoss);
    b.Field("bonusEffect", &VexGameController::bonusEffect);
    b.Field("BonusRockEffect", &VexGameController::BonusRockEffect);
    b.Field("score", &VexGameController::score);
    b.Field("scoreCount", &VexGameController::scoreCount);
    b.Field("scoreText", &VexGameController::scoreText);
    b.Field("scoreTextPadding", &VexGameController::scoreTextPadding);
    b.Field("highScore", &VexGameController::highScore);
    b.Field("scoreMultiplier", &VexGameController::scoreMultiplier);
    b.Field("readyGoEffect", &VexGameController::readyGoEffect);
    b.Field("startDelay", &VexGameController::startDelay);
    b.Field("isGameOver", &VexGameController::isGameOver);
    b.Field("shootButton", &VexGameController::shootButton);
    b.Field("rotateBeforeShooting", &VexGameController::rotateBeforeShooting);
    b.Field("autoShoot", &VexGameController::autoShoot);
    b.Field("mainMenuLevelName", &VexGameController::mainMenuLevelName);
    b.Field("confirmButton", &VexGameController::confirmButton);
    b.Field("pauseButton", &VexGameController::pauseButton);
    b.Field("isPaused", &VexGameController::isPaused);
    b.Field("gameCanvas", &VexGameController::gameCanvas);
    b.Field("pauseCanvas", &VexGameController::pauseCanvas);
    b.Field("gameOverCanvas", &VexGameController::gameOverCanvas);
    b.Field("victoryCanvas", &VexGameController::victoryCanvas);
    b.Field("levelUpCanvas", &VexGameController::levelUpCanvas);
    b.Field("progressCanvas", &VexGameController::progressCanvas);
    b.Field("healthCanvas", &VexGameController::healthCanvas);
    b.Field("soundLevelUp", &VexGameController::soundLevelUp);
    b.Field("soundGameOver", &VexGameController::soundGameOver);
    b.Field("soundVictory", &VexGameController::soundVictory);
    b.Field("soundSourceTag", &VexGameController::soundSourceTag);
    b.Field("soundSource", &VexGameController::soundSource);

    b.Op("SpawnBoss", &VexGameController::SpawnBoss);
    b.Op("ChangeScore", &VexGameController::ChangeScore);
    b.Op("UpdateScore", &VexGameController::UpdateScore);
    b.Op("ChangeKillCount", &VexGameController::ChangeKillCount);
    b.Op("UpdateKillCount", &VexGameController::UpdateKillCount);
    b.Op("LevelUp", &VexGameController::LevelUp);
    b.Op("UpdateLevel", &VexGameController::UpdateLevel);
    b.Op("LevelUpEffect", &VexGameController::LevelUpEffect);
    b.Op("HitBonus", &VexGameController::HitBonus);
    b.Op("HitRockScore", &VexGameController::HitRockScore);
    b.Op("KillAll", &VexGameController::KillAll);

    b.Op("PointerEnter", &VexGameController::PointerEnter);
    b.Op("PointerExit", &VexGameController::PointerExit);
    b.Op("HoldShoot", &VexGameController::HoldShoot);
    b.Op("PressShoot", &VexGameController::PressShoot);
    // The two messages JoystickSwitcher is there to send to its controller, so their strings have
    // to match the ones it uses.
    b.Op("JoystickOn", &VexGameController::JoystickOn);
    b.Op("JoystickOff", &VexGameController::JoystickOff);
    b.Op("RotateAndShoot", &VexGameController::RotateAndShoot);

    b.Op("Pause", &VexGameController::Pause);
    b.Op("Unpause", &VexGameController::Unpause);
    b.Op("Restart", &VexGameController::Restart);
    b.Op("MainMenu", &VexGameController::MainMenu);
    b.Op("ActivatePowerup", &VexGameController::ActivatePowerup);
    b.Op("SetScoreMultiplier", &VexGameController::SetScoreMultiplier);
    b.Op("SetSpeedMultiplier", &VexGameController::SetSpeedMultiplier);
    b.Op("GameOver", &VexGameController::GameOver);
    b.Op("Victory", &VexGameController::Victory);
    b.Op("Revive", &VexGameController::Revive);
}

void VexGameController::Awake() {
    instance = this;
    // Shown for its own set-up; the start hides it again.
    if (pauseCanvas) pauseCanvas->SetActive(true);
    // A revive leaves its round here just before reloading the scene. Clearing it once read makes
    // the resume happen a single time, so a later plain restart begins at the authored round. The
    // index is checked at once because the stored number need not fit this scene's list.
    if (const Platform::Choice<int> revived = Stored::ReviveLevel(); revived.IsMade()) {
        currentLevel = revived.Get(currentLevel);
        revived.Clear();
        KeepLevelInRounds("Stored");
    }
    // Sets the shown and the real score to the same value, so a carried score appears whole
    // instead of counting up from 0. With 500 carried and 300 already credited, the next credit
    // adds only 200.
    TakeRevivedScore();
}

void VexGameController::Start() {
    // Update reads only these interned names, so changing the button strings after this point has
    // no effect.
    shootButtonName_ = Name(shootButton);
    confirmButtonName_ = Name(confirmButton);
    pauseButtonName_ = Name(pauseButton);

    if (rounds.empty()) Log::Warning("You must assign at least one round in the gamecontroller");
    // Must come before the first UpdateScore, which overwrites the text that serves as the number
    // pattern.
    if (scoreText) scoreTextPadding = scoreText->text;
    UpdateScore();
    UpdateKillCount();
    ShowObject(gameOverCanvas, false);
    ShowObject(victoryCanvas, false);
    ShowObject(pauseCanvas, false);
    // The best that game over compares with; a victory reads its own record when it ends the game.
    highScore = Stored::HighScore(SceneManager::ActiveSceneName()).Best();
    // A tagged object replaces the assigned sound source; if none is found, the assigned one
    // stays.
    if (GameObject* found = gameObject().world().FindWithTag(Name(soundSourceTag))) soundSource = found;
    if (!progressCanvas && gameCanvas) progressCanvas = gameCanvas->Find(Keys::kProgress);
    if (!healthCanvas && gameCanvas) healthCanvas = gameCanvas->Find(Keys::kHealth);
    // The authored duration moves to durationMax, and duration becomes the time left: an authored
    // 10 turns into a maximum of 10 with 0 remaining. EndGame writes the same 0 to stop whatever
    // is running.
    for (Types::Powerup& p : powerups) {
        p.durationMax = p.duration;
        p.duration = 0;
        ShowObject(p.icon, false);
    }
    // Awake checked only a stored index; this covers the authored one too. It has to precede
    // UpdateLevel, which reads the round at that index.
    KeepLevelInRounds("Authored");
    UpdateLevel();
    ShowObject(readyGoEffect, true);
    // The unit chosen in the upgrade shop plays in place of the scene's own player; a shop that
    // has no unit to offer leaves the scene's.
    if (const VexShop* shop = gameObject().world().FindObjectOfType<VexShop>(true); shop && shop->currentPlayer)
        playerObject = shop->currentPlayer;
    // From here on playerObject means the created copy, no longer the template it was made from.
    if (playerObject) {
        GameObject& player = gameObject().world().Instantiate(playerObject->gameObject());
        playerObject = player.GetComponent<VexPlayer>();
    }
}

void VexGameController::Update() {
    const float dt = Time::deltaTime();
    // Stands above both early returns, so the shown score keeps climbing during the start delay
    // and after the end. EndGame relies on that: after its wait it credits and records the shown
    // score.
    if (score < scoreCount) {
        // Closes a share of the gap each frame: at dt 0.02 that is a fifth, so from 0 towards 100
        // it shows 20, 36, then 48.8 before rounding.
        score = Lerp(score, scoreCount, dt * 10);
        UpdateScore();
    }
    // The frame that uses up the delay still returns, so play begins on the next one. A delay of 1
    // at dt 0.25 takes four frames.
    if (startDelay > 0) {
        startDelay -= dt;
        return;
    }
    // EndGame sets the flag before its wait, so these buttons already work while the end screen is
    // still to come.
    if (isGameOver) {
        if (Input::GetButtonDown(confirmButtonName_)) Restart();
        if (Input::GetButtonDown(pauseButtonName_)) SceneManager::LoadScene(mainMenuLevelName);
        return;
    }
    // Pausing does not leave the frame. The timers below hold because stopped game time makes dt 0
    // from the next frame on.
    if (Input::GetButtonDown(pauseButtonName_)) {
        if (isPaused) Unpause();
        else Pause(true);
    }
    UpdateInput();

    // The count starts at 0 unless authored otherwise, so the first item comes right after the
    // start delay. The spawning frame only refills the timer: with a delay of 1 and dt 0.25, items
    // are five frames apart.
    if (itemDelayCount > 0) {
        itemDelayCount -= dt;
    } else {
        itemDelayCount = itemDelay;
        SpawnItem(items);
    }
    // Counts enemies still to be released, not those alive; at 0 the timer rests until a new round
    // refills the count.
    if (enemyCount >= 1) {
        if (spawnDelayCount > 0) {
            spawnDelayCount -= dt;
        } else {
            spawnDelayCount = spawnDelay;
            Spawn(enemies);
            --enemyCount;
        }
    }
    // Looked up anew each frame since the round can change; an empty list ends the frame here,
    // with items still appearing.
    const Types::Round* round = CurrentRound();
    if (!round) return;
    // The boss is due once the last enemy is released, even if some are still alive. The flag
    // keeps the following frames from starting a second boss during its delay.
    if (enemyCount <= 0 && round->enemyBoss && !bossSpawned) {
        StartRoutine(SpawnBoss(), Name("SpawnBoss"));
        bossSpawned = true;
    }
    // killCount > enemyCount: one kill past the ordinary enemies, without overflowing at the limit.
    if (killCount > round->enemyCount && bossSpawned && !currentBoss) AdvanceRound();
}

// An unassigned reference is skipped, so a scene may leave out optional screens and icons.
void VexGameController::ShowObject(ObjectRef object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace Vexmoor
