#include "scenes/shooter/shooter_hud.h"

#include "ads/ardentor_ads_trigger.h"
#include "ads/ready_ads_trigger.h"
#include "common/remove_after_time.h"
#include "common/select_button.h"
#include "shooter/controller/vex_game_controller.h"
#include "platform/animation/animation.h"
#include "platform/localization/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "shell/joystick_switcher.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/common/revive_button.h"
#include "scenes/kit/kit.h"
#include "scenes/shooter/end_screen_feed.h"
#include "scenes/shooter/shooter_clips.h"
#include "scenes/shooter/stage_names.h"
#include "shooter/vex_keys.h"

namespace Scenes {

using namespace Platform;
using Kit::Place;

namespace {

namespace Palette = Kit::Palette;
namespace Type = Kit::Type;
using Kit::Spot;
namespace Keys = Vexmoor::Keys;

void Bind(Button& button, GameObject& target, const char* op, const Arg& arg = Arg()) {
    button.onClick.AddCall(target.ref(), Name(op), arg);
}

// The display keeps to the corners. Landscape: health at the upper left, the round in the
// middle, the score and pause at the upper right. Portrait: health and pause on the first row,
// the round and the score on the second; the stick and the fire button sit low, in thumb reach.
GameObject& GameCanvas(World& world, GameObject& controller, ShooterHud& hud, const std::string& bossName) {
    GameObject& canvas = Kit::MakeCanvas(world, "GameCanvas", 1);

    hud.scoreText = &Kit::MakeScoreBlock(canvas, "ScorePanel",
                                         Spot(Place::At({1, 1}, {-20, -18}, {290, 92}), Place::At({1, 1}, {-20, -112}, {250, 88})),
                                         Kit::Phrase("SCORE"), "Score", "000000");

    // Round number and kill progress: the controller finds its label and fill under "Progress".
    GameObject& progress = Kit::MakeElement(canvas, Keys::kProgress,
                                            Spot(Place::At({0.5f, 1}, {0, -20}, {460, 64}), Place::At({0, 1}, {20, -124}, {410, 64})));
    Kit::MakePanel(progress, "Badge", Place::At({0, 0.5f}, {0, 0}, {64, 64}), Palette::kAccent, false);
    Kit::MakeLabel(progress, Keys::kLabel, Place::At({0, 0.5f}, {0, 0}, {64, 64}), "1", Type::kLarge, Palette::kText);
    Kit::MakeLabel(progress, "Caption", Place::At({0, 1}, {78, 0}, {200, 22}), Kit::Phrase("ROUND"), Type::kCaption - 2,
                   Palette::kText, TextAnchor::UpperLeft);
    Kit::MakePanel(progress, "Back", Spot(Place::At({0, 0}, {78, 4}, {380, 26}), Place::At({0, 0}, {78, 4}, {330, 26})),
                   Palette::kHudBack, false);
    Image& full = Kit::MakePanel(progress, Keys::kFill, Spot(Place::At({0, 0}, {82, 8}, {372, 18}), Place::At({0, 0}, {82, 8}, {322, 18})),
                                 Palette::kProgress, false);
    full.type = ImageType::Filled;
    full.fillMethod = FillMethod::Horizontal;
    full.SetFillAmount(0);

    // The boss's health, under the round's progress while a boss is out.
    GameObject& boss = Kit::MakeElement(canvas, "BossBar",
                                        Spot(Place::At({0.5f, 1}, {0, -96}, {460, 30}), Place::At({0.5f, 1}, {0, -214}, {520, 32})));
    Kit::MakePanel(boss, "Back", Place::Stretch(), Palette::kHudBack, false);
    Image& bossHealth = Kit::MakePanel(boss, Keys::kFill, Place::Stretch(), Palette::kHeart, false);
    bossHealth.gameObject().SetLocalScale(Vec3(0.985f, 0.74f, 1));
    bossHealth.type = ImageType::Filled;
    bossHealth.fillMethod = FillMethod::Horizontal;
    Kit::MakeLabel(boss, "Name", Place::At({0, 0.5f}, {12, 0}, {436, 26}), bossName, Type::kCaption - 2, Palette::kText,
                   TextAnchor::MiddleLeft);
    boss.SetActive(false);
    hud.bossBar = &boss;
    hud.bossHealth = &bossHealth;

    // Health: the player copies the one authored icon up to its health.
    Kit::MakeHeartsRow(canvas, Keys::kHealth, Spot(Place::At({0, 1}, {20, -22}, {420, 44}), Place::At({0, 1}, {20, -38}, {440, 44})), 40);

    // The score multiplier's icon: a ring that empties as the power-up runs out.
    Image& icon = Kit::MakeDrainIcon(canvas, "MultiplierIcon",
                                     Spot(Place::At({1, 1}, {-20, -122}, {84, 84}), Place::At({1, 1}, {-20, -214}, {84, 84})),
                                     Palette::kGem, Kit::Icons::Double());
    hud.multiplierIcon = &icon.gameObject();

    Button& pause = Kit::MakePauseButton(canvas, Spot(Place::At({1, 1}, {-330, -18}, {72, 72}), Place::At({1, 1}, {-20, -22}, {80, 80})));
    Bind(pause, controller, "Pause", Arg(true));
    // The joystick switch under it: steer by the on-screen stick or by the pointer.
    Button& stick = Kit::MakePictureButton(canvas, "JoystickSwitch",
                                           Spot(Place::At({1, 1}, {-330, -100}, {72, 72}), Place::At({1, 1}, {-112, -22}, {80, 80})),
                                           Kit::Icons::Stick(), Palette::kButton, Palette::kInk);  // on white or grey
    stick.navigation = NavigationMode::None;
    hud.joystickSwitch = &stick.gameObject().AddComponent<Shell::JoystickSwitcher>(
        [&](Shell::JoystickSwitcher& j) { j.controller = controller.ref(); });
    Bind(stick, stick.gameObject(), "Switch");

    // Joystick mode: a stick at the lower left and a shoot button at the lower right.
    Image& pad = Kit::MakePanel(canvas, "Joystick", Spot(Place::At({0, 0}, {60, 60}, {220, 220}), Place::At({0, 0}, {50, 110}, {250, 250})),
                                Palette::WithAlpha(Palette::kText, 0.25f));
    Image& knob = Kit::MakePanel(pad.gameObject(), "Handle", Place::At({0.5f, 0.5f}, {0, 0}, {90, 90}),
                                 Palette::WithAlpha(Palette::kText, 0.7f), false);
    pad.sprite = knob.sprite = &Kit::Icons::Disc();
    hud.joystick = &pad.gameObject().AddComponent<Joystick>([&](Joystick& j) {
        j.handle = knob.gameObject().GetComponent<RectTransform>();
        j.handleRange = 0.6f;
    });
    Button& shoot = Kit::MakeButton(canvas, "ShootButton", Spot(Place::At({1, 0}, {-60, 60}, {170, 170}), Place::At({1, 0}, {-50, 140}, {190, 190})),
                                    Kit::Phrase("FIRE"), Palette::WithAlpha(Palette::kAccent, 0.8f), Type::kLarge - 4);
    shoot.gameObject().GetComponent<Image>()->sprite = &Kit::Icons::Disc();
    Bind(shoot, controller, "PressShoot");
    // The display's buttons are for the pointer and fingers: the arrows steer the unit.
    shoot.navigation = NavigationMode::None;
    shoot.gameObject().AddComponent<PointerEvents>([&](PointerEvents& e) {
        e.onPointerEnter.AddCall(controller.ref(), Name("PointerEnter"));
        e.onPointerExit.AddCall(controller.ref(), Name("PointerExit"));
    });
    hud.shootButton = &shoot.gameObject();
    hud.joystick->gameObject().SetActive(false);
    shoot.gameObject().SetActive(false);
    return canvas;
}

// The pause screen: resume, restart, main menu.
GameObject& PauseCanvas(World& world, GameObject& controller) {
    Kit::Popup popup = Kit::MakePopup(world, "PauseCanvas", Kit::Phrase("PAUSED"), Palette::kText, {640, 420}, {640, 440}, 130);
    Button& resume = Kit::AddAction(popup, "ResumeButton", Kit::Phrase("RESUME"), true);
    Bind(resume, controller, "Unpause");
    Bind(Kit::AddAction(popup, "RestartButton", Kit::Phrase("RESTART")), controller, "Restart");
    Bind(Kit::AddAction(popup, "MenuButton", Kit::Phrase("MAIN MENU")), controller, "MainMenu");
    // Each time the screen shows, Enter lands on its first button; arrows move on from there.
    popup.canvas->AddComponent<Vexmoor::VexSelectButton>([&](Vexmoor::VexSelectButton& s) { s.selectedButton = resume.gameObject().ref(); });
    return *popup.canvas;
}

// A game's end: the show of its score, best, money and (a victory's) stars, then the buttons.
// A game over keeps the revive slot first for a rewarded video's button; a victory fills the
// next-stage slot, which its feed shows once the next stage is open.
GameObject& EndCanvas(World& world, const char* name, const char* title, Color titleColor, GameObject& controller,
                      bool victory, int stageIndex) {
    Kit::EndScreenOptions options;
    options.title = Kit::Phrase(title);
    options.titleColor = titleColor;
    options.stars = victory ? kMaxStars : 0;
    options.scoreName = Keys::kTextScore;
    options.bestName = Keys::kTextHighScore;
    Kit::EndScreen screen = Kit::MakeEndScreen(world, name, options);
    GameObject& canvas = *screen.popup.canvas;
    EndScreenFeed& feed = canvas.AddComponent<EndScreenFeed>([&](EndScreenFeed& f) {
        f.show = screen.show;
        f.victory = victory;
        f.stageIndex = stageIndex;
        f.nextSlot = screen.nextSlot->ref();
    });
    if (victory) {
        Button& next = Kit::MakeButton(*screen.nextSlot, "NextButton", Place::Stretch(), Kit::Phrase("NEXT STAGE"), Palette::kAccent);
        Bind(next, feed.gameObject(), "NextStage");
        feed.nextButton = next.gameObject().ref();
    }
    if (!victory) MakeReviveButton<Ads::Ardentor_AdsTrigger>(*screen.reviveSlot);
    Button& restart = Kit::AddAction(screen.popup, "RestartButton", Kit::Phrase("RESTART"), !victory);
    Bind(restart, controller, "Restart");
    Button& menu = Kit::AddAction(screen.popup, "MenuButton", Kit::Phrase("MAIN MENU"));
    // A finished game's way to the menu asks for a plain video there.
    Bind(menu, menu.gameObject().AddComponent<Ads::ReadyAdsTrigger>().gameObject(), "SetAdsTrigger");
    Bind(menu, controller, "MainMenu");
    // Enter lands on restart, or on the next stage once the feed shows it.
    canvas.AddComponent<Vexmoor::VexSelectButton>([&](Vexmoor::VexSelectButton& s) { s.selectedButton = restart.gameObject().ref(); });
    return canvas;
}

}  // namespace

ShooterHud MakeShooterHud(World& world, GameObject& controller, const char* stagePhrase, const std::string& bossName,
                          int stageIndex) {
    ShooterHud hud{};
    hud.gameCanvas = &GameCanvas(world, controller, hud, bossName);
    hud.pauseCanvas = &PauseCanvas(world, controller);
    hud.gameOverCanvas = &EndCanvas(world, "GameOverCanvas", "GAME OVER", Palette::kHeart, controller, false, stageIndex);
    hud.victoryCanvas = &EndCanvas(world, "VictoryCanvas", "VICTORY!", Palette::kGold, controller, true, stageIndex);

    GameObject& levelUp = Kit::MakeCanvas(world, "LevelUpCanvas", 3);
    Kit::MakePanel(levelUp, "Band", Place::Band(0.5f, 120, 130), Palette::kClear, false);
    Kit::MakeLabel(levelUp, Keys::kLabel, Spot(Place::Centre({0, 120}, {1200, 120}), Place::Centre({0, 120}, {700, 120})), "",
                   Kit::FontSize(84, 72), Palette::WithAlpha(Palette::kText, 0));
    levelUp.AddComponent<Animation>([](Animation& a) {
        a.clip = &ShooterClips::Announce();
        a.playAutomatically = false;
    });
    hud.levelUpCanvas = &levelUp;

    GameObject& ready = Kit::MakeCanvas(world, "ReadyGo", 4);
    Kit::MakeLabel(ready, "Stage", Spot(Place::Centre({0, 120}, {1200, 110}), Place::Centre({0, 120}, {700, 110})),
                   Kit::Phrase(stagePhrase), Kit::FontSize(76, 60), Palette::WithAlpha(Palette::kText, 0));
    Kit::MakeLabel(ready, "Go", Place::Centre({0, 120}, {700, 140}), Kit::Phrase("GO!"), 110, Palette::WithAlpha(Palette::kText, 0));
    ready.AddComponent<Animation>([](Animation& a) { a.clip = &ShooterClips::ReadyGo(); });
    ready.AddComponent<Vexmoor::VexRemoveAfterTime>([](Vexmoor::VexRemoveAfterTime& r) { r.removeAfterTime = 2.2f; });
    ready.SetActive(false);
    hud.readyGo = &ready;
    return hud;
}

}  // namespace Scenes
