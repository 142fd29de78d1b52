#include "scenes/shooter/shooter_hud.h"

#include "common/remove_after_time.h"
#include "common/select_button.h"
#include "platform/animation/animation.h"
#include "platform/localization/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/kit/ui_kit.h"
#include "scenes/shooter/hud_icons.h"
#include "scenes/shooter/shooter_clips.h"

namespace Scenes {

using namespace Platform;
using Kit::Place;

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kInk{0.04f, 0.05f, 0.08f, 1};
const Color kShade{0.02f, 0.03f, 0.06f, 0.72f};
const Color kBar{0.1f, 0.12f, 0.18f, 0.85f};
const Color kKills{1, 0.55f, 0.2f, 1};
const Color kHeart{1, 0.3f, 0.35f, 1};
const Color kGold{1, 0.8f, 0.25f, 1};
const Color kButton{0.18f, 0.24f, 0.34f, 1};
const Color kAccent{0.95f, 0.45f, 0.2f, 1};
const Color kGem{0.35f, 0.85f, 1, 1};

void Bind(Button& button, GameObject& target, const char* op, const Arg& arg = Arg()) {
    button.onClick.AddCall(target.ref(), Name(op), arg);
}

GameObject& GameCanvas(World& world, GameObject& controller, ShooterHud& hud, const std::string& bossName) {
    GameObject& canvas = Kit::MakeCanvas(world, "GameCanvas", 1);

    GameObject& scorePanel = Kit::MakePanel(canvas, "ScorePanel", Place::At({1, 1}, {-20, -18}, {290, 92}), kBar, false).gameObject();
    Kit::MakeLabel(scorePanel, "Caption", Place::At({0, 1}, {16, -8}, {200, 24}), Localization::GetText("SCORE"), 18, kGold,
                   TextAnchor::UpperLeft);
    hud.scoreText = &Kit::MakeLabel(scorePanel, "Score", Place::At({1, 0}, {-16, 6}, {260, 56}), "000000", 46, kWhite,
                                    TextAnchor::LowerRight);

    // Round number and kill progress: the controller finds "Text" and "Full" under "Progress".
    GameObject& progress = Kit::MakeElement(canvas, "Progress", Place::At({0.5f, 1}, {0, -20}, {460, 64}));
    Kit::MakePanel(progress, "Badge", Place::At({0, 0.5f}, {0, 0}, {64, 64}), kAccent, false);
    Kit::MakeLabel(progress, "Text", Place::At({0, 0.5f}, {0, 0}, {64, 64}), "1", 38, kWhite);
    Kit::MakeLabel(progress, "Caption", Place::At({0, 1}, {78, 0}, {200, 22}), Localization::GetText("ROUND"), 18, kWhite,
                   TextAnchor::UpperLeft);
    Kit::MakePanel(progress, "Back", Place::At({0, 0}, {78, 4}, {380, 26}), kBar, false);
    Image& full = Kit::MakePanel(progress, "Full", Place::At({0, 0}, {82, 8}, {372, 18}), kKills, false);
    full.type = ImageType::Filled;
    full.fillMethod = FillMethod::Horizontal;
    full.SetFillAmount(0);

    // The boss's health, under the round's progress while a boss is out.
    GameObject& boss = Kit::MakeElement(canvas, "BossBar", Place::At({0.5f, 1}, {0, -96}, {460, 30}));
    Kit::MakePanel(boss, "Back", Place::Stretch(), kBar, false);
    Image& bossHealth = Kit::MakePanel(boss, "Full", Place::At({0, 0.5f}, {4, 0}, {452, 22}), kHeart, false);
    bossHealth.type = ImageType::Filled;
    bossHealth.fillMethod = FillMethod::Horizontal;
    Kit::MakeLabel(boss, "Name", Place::At({0, 0.5f}, {12, 0}, {436, 26}), bossName, 18, kWhite, TextAnchor::MiddleLeft);
    boss.SetActive(false);
    hud.bossBar = &boss;
    hud.bossHealth = &bossHealth;

    // Health: the player copies the one authored "Icon" up to its health; the row lays them out.
    GameObject& health = Kit::MakeElement(canvas, "Health", Place::At({0, 1}, {20, -22}, {420, 44}));
    health.AddComponent<HorizontalLayoutGroup>([](HorizontalLayoutGroup& g) {
        g.spacing = 8;
        g.childAlignment = TextAnchor::MiddleLeft;
    });
    Image& heart = Kit::MakePanel(health, "Icon", Place::At({0, 1}, {0, 0}, {40, 40}), kWhite, false);
    heart.sprite = &HudIcons::Heart();
    heart.SetTint(kHeart);

    // The score multiplier's icon: a ring that empties as the power-up runs out.
    Image& icon = Kit::MakePanel(canvas, "MultiplierIcon", Place::At({1, 1}, {-20, -122}, {84, 84}), kGem, false);
    icon.type = ImageType::Filled;
    icon.fillMethod = FillMethod::Radial360;
    icon.fillOrigin = 2;
    Kit::MakeLabel(icon.gameObject(), "Label", Place::Stretch(), "x2", 34, kInk);
    hud.multiplierIcon = &icon.gameObject();

    Button& pause = Kit::MakeButton(canvas, "PauseButton", Place::At({1, 1}, {-330, -18}, {72, 72}), "II", kButton, kWhite, 32);
    Bind(pause, controller, "Pause", Arg(true));
    // The display's buttons are for the pointer and fingers: the arrows steer the unit during
    // play, and a focus they gave the pause button would let Enter or the pad's A pause the game.
    pause.navigation = NavigationMode::None;

    // Joystick mode: a stick at the lower left and a shoot button at the lower right.
    Image& pad = Kit::MakePanel(canvas, "Joystick", Place::At({0, 0}, {60, 60}, {220, 220}), Color{1, 1, 1, 0.25f});
    Image& knob = Kit::MakePanel(pad.gameObject(), "Handle", Place::Centre({0, 0}, {90, 90}), Color{1, 1, 1, 0.7f}, false);
    pad.sprite = knob.sprite = &HudIcons::Disc();
    hud.joystick = &pad.gameObject().AddComponent<Joystick>([&](Joystick& j) {
        j.handle = knob.gameObject().GetComponent<RectTransform>();
        j.handleRange = 0.6f;
    });
    Button& shoot = Kit::MakeButton(canvas, "ShootButton", Place::At({1, 0}, {-60, 60}, {170, 170}), "FIRE",
                                    Color{kAccent.r, kAccent.g, kAccent.b, 0.8f}, kWhite, 34);
    Bind(shoot, controller, "PressShoot");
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

// A dimmed screen with a title, two score lines and buttons.
GameObject& EndCanvas(World& world, const char* name, const char* title, Color titleColor, GameObject& controller,
                      bool withScores, bool withResume) {
    GameObject& canvas = Kit::MakeCanvas(world, name, 5);
    Kit::MakePanel(canvas, "Shade", Place::Stretch(), kShade);  // catches the pointer: no shots through it
    Kit::MakePanel(canvas, "Card", Place::Centre({0, 10}, {640, 470}), Color{0.08f, 0.1f, 0.16f, 0.95f}, false);
    Kit::MakeLabel(canvas, "Title", Place::Centre({0, 170}, {620, 90}), title, 72, titleColor);
    if (withScores) {
        Kit::MakeLabel(canvas, "TextScore", Place::Centre({0, 80}, {600, 56}), "SCORE 0", 44, kWhite);
        Kit::MakeLabel(canvas, "TextHighScore", Place::Centre({0, 25}, {600, 44}), "HIGH SCORE 0", 30, kGold);
    }
    float y = withScores ? -60.0f : 50.0f;
    Button* first = nullptr;
    if (withResume) {
        Button& resume = Kit::MakeButton(canvas, "ResumeButton", Place::Centre({0, y}, {360, 72}), "RESUME", kAccent, kWhite);
        Bind(resume, controller, "Unpause");
        first = &resume;
        y -= 88;
    }
    Button& restart = Kit::MakeButton(canvas, "RestartButton", Place::Centre({0, y}, {360, 72}), "RESTART",
                                      withResume ? kButton : kAccent, kWhite);
    Bind(restart, controller, "Restart");
    if (!first) first = &restart;
    Button& menu = Kit::MakeButton(canvas, "MenuButton", Place::Centre({0, y - 88}, {360, 72}), "MAIN MENU", kButton, kWhite);
    Bind(menu, controller, "MainMenu");
    // Each time the screen shows, Enter lands on its first button; arrows move on from there.
    canvas.AddComponent<Vexmoor::VexSelectButton>([&](Vexmoor::VexSelectButton& s) { s.selectedButton = first->gameObject().ref(); });
    return canvas;
}

}  // namespace

ShooterHud MakeShooterHud(World& world, GameObject& controller, const char* stagePhrase, const std::string& bossName) {
    ShooterHud hud{};
    hud.gameCanvas = &GameCanvas(world, controller, hud, bossName);
    hud.pauseCanvas = &EndCanvas(world, "PauseCanvas", "PAUSED", kWhite, controller, false, true);
    hud.gameOverCanvas = &EndCanvas(world, "GameOverCanvas", "GAME OVER", kHeart, controller, true, false);
    hud.victoryCanvas = &EndCanvas(world, "VictoryCanvas", "VICTORY!", kGold, controller, true, false);

    GameObject& levelUp = Kit::MakeCanvas(world, "LevelUpCanvas", 3);
    Kit::MakePanel(levelUp, "Band", Place::Band(0.5f, 120, 130), Color{0, 0, 0, 0}, false);
    Kit::MakeLabel(levelUp, "Text", Place::Centre({0, 120}, {1200, 120}), "", 84, Color{1, 1, 1, 0});
    levelUp.AddComponent<Animation>([](Animation& a) {
        a.clip = &ShooterClips::Announce();
        a.playAutomatically = false;
    });
    hud.levelUpCanvas = &levelUp;

    GameObject& ready = Kit::MakeCanvas(world, "ReadyGo", 4);
    Kit::MakeLabel(ready, "Stage", Place::Centre({0, 120}, {1200, 110}), Localization::GetText(stagePhrase), 76,
                   Color{1, 1, 1, 0});
    Kit::MakeLabel(ready, "Go", Place::Centre({0, 120}, {800, 140}), Localization::GetText("GO!"), 110, Color{1, 1, 1, 0});
    ready.AddComponent<Animation>([](Animation& a) { a.clip = &ShooterClips::ReadyGo(); });
    ready.AddComponent<Vexmoor::VexRemoveAfterTime>([](Vexmoor::VexRemoveAfterTime& r) { r.removeAfterTime = 2.2f; });
    ready.SetActive(false);
    hud.readyGo = &ready;
    return hud;
}

}  // namespace Scenes
