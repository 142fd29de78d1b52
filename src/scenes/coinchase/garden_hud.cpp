#include "scenes/coinchase/garden_hud.h"

#include <string>

#include "ads/ready_ads_trigger.h"
#include "ads/wispelle_ads_trigger.h"
#include "coinchase/coinchase_keys.h"
#include "coinchase/coinchase_stored.h"
#include "coinchase/pel_animate_ui.h"
#include "common/play_sound.h"
#include "common/remove_after_time.h"
#include "common/select_button.h"
#include "common/text_by_platform.h"
#include "platform/animation/animation.h"
#include "platform/localization/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/common/revive_button.h"
#include "scenes/coinchase/garden_clips.h"
#include "scenes/coinchase/garden_sounds.h"
#include "scenes/coinchase/garden_widgets.h"
#include "scenes/coinchase/pel_sound_button.h"
#include "scenes/kit/kit.h"
#include "shell/joystick_switcher.h"

namespace Scenes {

using namespace Platform;
using Kit::Place;
using Kit::Spot;
namespace Palette = Kit::Palette;
namespace Type = Kit::Type;
namespace Keys = Pelbrook::Keys;

namespace {

void Bind(Button& button, GameObject& target, const char* op, const Arg& arg = Arg()) {
    button.onClick.AddCall(target.ref(), Name(op), arg);
}

// The level badge and the bar that fills towards the level's score.
GameObject& Progress(GameObject& canvas) {
    GameObject& group = Kit::MakeElement(canvas, "Level",
                                         Spot(Place::At({0.5f, 1}, {0, -20}, {520, 86}), Place::At({0, 1}, {20, -124}, {460, 86})));
    // The caption and the bar share one dark back: the lawn behind them is bright.
    Kit::MakePanel(group, "Back", Place::At({0, 0}, {94, 4}, {372, 78}), Palette::kHudBack, false);
    Kit::MakePanel(group, "Badge", Place::At({0, 0.5f}, {0, 0}, {86, 86}), Palette::kProgress, false).sprite = &Kit::Icons::Disc();
    Kit::MakeLabel(group, "Caption", Place::At({0, 1}, {106, -6}, {300, 30}), Kit::Phrase(Keys::kLevelPhrase), Type::kCaption,
                   Palette::kText, TextAnchor::UpperLeft);
    Image& bar = Kit::MakePanel(group, "Progress", Place::At({0, 0}, {105, 13}, {350, 28}), Palette::kWin, false);
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    bar.SetFillAmount(0);
    // The level number sits on the badge; the controller finds it as the bar's child "Text".
    Kit::MakeLabel(bar.gameObject(), Keys::kLabelChild, Place::At({0, 0.5f}, {-105, 2}, {86, 86}), "1", Type::kHeading,
                   Palette::kInk);
    return bar.gameObject();
}

// The joystick switch, as the shooter's: one button that flips the controller between the
// on-screen stick and the pointer, white while the stick is in use. The arrows steer during play,
// so it takes no key focus.
Shell::JoystickSwitcher& SteeringSwitch(GameObject& canvas, GameObject& controller, const GardenSounds& sounds) {
    Button& stick = Kit::MakePictureButton(canvas, "JoystickSwitch",
                                           Spot(Place::At({1, 1}, {-24, -126}, {96, 96}), Place::At({1, 1}, {-128, -18}, {96, 96})),
                                           Kit::Icons::Stick(), Palette::kButton, Palette::kInk);  // on white or grey
    stick.navigation = NavigationMode::None;
    Shell::JoystickSwitcher& switcher = stick.gameObject().AddComponent<Shell::JoystickSwitcher>(
        [&](Shell::JoystickSwitcher& j) { j.controller = controller.ref(); });
    Bind(stick, stick.gameObject(), "Switch");
    ClickSound(stick, controller, sounds.click);
    return switcher;
}

// The display keeps to the edges. Landscape: the score at the upper left with the power-up icons
// under it, the level in the middle, pause at the upper right with the joystick switch under it.
// Portrait: score, the switch and pause on the first row, the level and the icons under them.
GameObject& GameCanvas(World& world, GameObject& controller, const GardenPlan& plan, const GardenSounds& sounds,
                       GardenHud& hud) {
    GameObject& canvas = Kit::MakeCanvas(world, "GameCanvas", 1);
    hud.scoreText = &Kit::MakeScoreBlock(canvas, "ScorePanel",
                                         Spot(Place::At({0, 1}, {20, -18}, {290, 96}), Place::At({0, 1}, {20, -18}, {280, 92})),
                                         Kit::Phrase(Keys::kScorePhrase));
    hud.progress = &Progress(canvas);

    GameObject& row = Kit::MakeElement(canvas, "PowerIcons",
                                       Spot(Place::At({0, 1}, {20, -128}, {480, 84}), Place::At({0, 1}, {20, -226}, {480, 84})));
    row.AddComponent<HorizontalLayoutGroup>([](HorizontalLayoutGroup& g) {
        g.spacing = 12;
        g.childAlignment = TextAnchor::MiddleLeft;
    });
    for (const PowerPlan& power : plan.powers)
        hud.powerIcons[std::size_t(power.power)] =
            &Kit::MakeDrainIcon(row, std::string("Icon") + power.icon, Place::At({0, 1}, {0, 0}, {84, 84}), power.color, power.picture())
                 .gameObject();

    Button& pause = Kit::MakePauseButton(canvas, Spot(Place::At({1, 1}, {-24, -18}, {96, 96}), Place::At({1, 1}, {-20, -18}, {96, 96})));
    Bind(pause, controller, "Pause", Arg(true));
    ClickSound(pause, controller, sounds.click);

    hud.joystickSwitch = &SteeringSwitch(canvas, controller, sounds);
    // Opens the how-to card; the arrows steer during play, so it takes no key focus.
    hud.helpButton = &Kit::MakeButton(canvas, "HelpButton",
                                      Spot(Place::At({1, 1}, {-24, -234}, {96, 96}), Place::At({1, 1}, {-236, -18}, {96, 96})), "?",
                                      Palette::kButton, Type::kHeading, Palette::kInk);
    hud.helpButton->navigation = NavigationMode::None;
    ClickSound(*hud.helpButton, controller, sounds.click);

    Image& pad = Kit::MakePanel(canvas, "Joystick", Spot(Place::At({0, 0}, {50, 50}, {240, 240}), Place::At({0, 0}, {40, 140}, {260, 260})),
                                Palette::WithAlpha(Palette::kText, 0.28f));
    Image& knob = Kit::MakePanel(pad.gameObject(), "Handle", Place::Centre({0, 0}, {100, 100}), Palette::WithAlpha(Palette::kText, 0.75f),
                                 false);
    pad.sprite = knob.sprite = &Kit::Icons::Disc();
    hud.joystick = &pad.gameObject().AddComponent<Joystick>([&](Joystick& j) {
        j.handle = knob.gameObject().GetComponent<RectTransform>();
        j.handleRange = 0.6f;
    });
    pad.gameObject().SetActive(false);
    return canvas;
}

// Each time a screen shows, Enter lands on `first`; its card drops in, also while paused.
void Open(Kit::Popup& popup, Button& first, AnimationClip& intro) {
    popup.canvas->AddComponent<Pelbrook::PelSelectButton>([&](Pelbrook::PelSelectButton& s) { s.selectedButton = first.gameObject().ref(); });
    popup.canvas->AddComponent<Animation>([&](Animation& a) {
        a.clip = &intro;
        a.playAutomatically = false;
    });
    popup.canvas->AddComponent<Pelbrook::PelAnimateUI>([&](Pelbrook::PelAnimateUI& u) { u.introAnimation = &intro; });
}

GameObject& PauseScreen(World& world, GameObject& controller, const GardenSounds& sounds) {
    Kit::Popup popup = Kit::MakePopup(world, "PauseCanvas", Kit::Phrase("PAUSED"), Palette::kText, {640, 540}, {640, 620}, 130);
    Button& resume = Kit::AddAction(popup, "ResumeButton", Kit::Phrase("RESUME"), true);
    Bind(resume, controller, "Unpause");
    Bind(Kit::AddAction(popup, "RestartButton", Kit::Phrase("RESTART")), controller, "Restart");
    Bind(Kit::AddAction(popup, "MenuButton", Kit::Phrase("MAIN MENU")), controller, "MainMenu");
    MakePelSoundButton(*popup.actions, Place::At({0.5f, 1}, {0, 0}, {380, 76}), {Keys::kGameControllerTag, "Music"});
    for (Button* b : popup.card->GetComponentsInChildren<Button>()) ClickSound(*b, controller, sounds.click);
    Open(popup, resume, GardenClips::CardIntro());
    return *popup.canvas;
}

// The game-over and success screens, the kit's end screen: the score counting up (the controller
// writes its "SCORE" and "HIGH SCORE" lines under "Base/Texts", where it looks them up), the
// stars the score earned, NEW BEST, then restart and main menu. The game-over card keeps the
// first row of its button column ("Card/Actions/ReviveSlot") for a revive button.
GameObject& EndScreen(World& world, const char* name, const char* title, Color color, GameObject& controller,
                      const GardenPlan& plan, const GardenSounds& sounds, bool reviveSlot) {
    Kit::EndScreenOptions options;
    options.title = Kit::Phrase(title);
    options.titleColor = color;
    options.stars = int(plan.starScores.size());
    options.figuresPath = "Base/Texts";
    options.scoreName = "TextScore";
    options.bestName = "TextHighScore";
    options.earned = false;  // the garden pays no money
    Kit::EndScreen screen = Kit::MakeEndScreen(world, name, options);
    Kit::Popup& popup = screen.popup;
    popup.canvas->AddComponent<GardenEndScreenFeed>([&](GardenEndScreenFeed& f) {
        f.show = screen.show;
        f.starScores.assign(plan.starScores.begin(), plan.starScores.end());
    });
    if (reviveSlot) MakeReviveButton<Ads::Wispelle_AdsTrigger>(*screen.reviveSlot);
    Button& restart = Kit::AddAction(popup, "RestartButton", Kit::Phrase("RESTART"), true);
    Bind(restart, controller, "Restart");
    Button& menu = Kit::AddAction(popup, "MenuButton", Kit::Phrase("MAIN MENU"));
    // A finished game's way to the menu asks for a plain video there.
    Bind(menu, menu.gameObject().AddComponent<Ads::ReadyAdsTrigger>().gameObject(), "SetAdsTrigger");
    Bind(menu, controller, "MainMenu");
    for (Button* b : popup.card->GetComponentsInChildren<Button>()) ClickSound(*b, controller, sounds.click);
    Open(popup, restart, GardenClips::ScreenIntro());
    return *popup.canvas;
}

GameObject& LevelUpBanner(World& world) {
    GameObject& banner = Kit::MakeCanvas(world, "LevelUpCanvas", 3);
    Kit::MakePanel(banner, "Band", Place::Band(0.5f, 90, 150), Palette::kClear, false);
    Kit::MakeLabel(banner, Keys::kLabelChild, Spot(Place::Centre({0, 90}, {1200, 140}), Place::Centre({0, 90}, {700, 140})), "",
                   Kit::FontSize(100, 84), Palette::WithAlpha(Palette::kText, 0));
    banner.AddComponent<Animation>([](Animation& a) {
        a.clip = &GardenClips::LevelBanner();
        a.playAutomatically = false;
    });
    return banner;
}

GameObject& ReadyGoBanner(World& world, const GardenPlan& plan, const GardenSounds& sounds) {
    // A template: the controller makes the one copy at the game's start.
    GameObject& ready = world.CreateTemplate("ReadyGo");
    ready.AddComponent<Canvas>([](Canvas& c) {
        c.sortingOrder = 4;
        c.referenceResolution = Kit::ReferenceSize(Kit::CurrentOrientation());
        c.scaleMode = CanvasScaleMode::Expand;
    });
    ready.AddComponent<RectTransform>();
    ready.AddComponent<Kit::ArrangedCanvas>();
    const Spot middle(Place::Centre({0, 80}, {1000, 160}), Place::Centre({0, 80}, {700, 160}));
    Kit::MakeLabel(ready, "Ready", middle, Kit::Phrase("READY"), Kit::FontSize(100, 84), Palette::WithAlpha(Palette::kText, 0));
    Kit::MakeLabel(ready, "Go", middle, Kit::Phrase("GO!"), Kit::FontSize(130, 110), Palette::WithAlpha(Palette::kText, 0));
    ready.AddComponent<Animation>([](Animation& a) { a.clip = &GardenClips::ReadyGo(); });
    ready.AddComponent<Pelbrook::PelRemoveAfterTime>([&](Pelbrook::PelRemoveAfterTime& r) { r.removeAfterTime = plan.startDelay + 0.1f; });
    // In game time: not under the how-to card, which holds the start paused.
    ready.AddComponent<Pelbrook::PelPlaySound>([&](Pelbrook::PelPlaySound& p) {
        p.sound = sounds.ready;
        p.playDelay = 0.05f;
    });
    return ready;
}

// The card over the paused start: how to steer, what to grab and to dodge, the power-ups.
GameObject& HowToCardScreen(World& world, GameObject& controller, const GardenPlan& plan, const GardenSounds& sounds) {
    constexpr float kActionsTop = 540, kPortraitActionsTop = 790;
    Kit::Popup popup =
        Kit::MakePopup(world, "HowToCanvas", Kit::Phrase("HOW TO PLAY"), Palette::kGold, {980, 640}, {680, 1000}, kActionsTop, 6);
    // In portrait the legend takes two rows: the button goes under them.
    const Vec2 actionsSize = popup.actions->GetComponent<RectTransform>()->sizeDelta;
    Kit::Arrange(*popup.actions, Spot(Place::At({0.5f, 1}, {0, -kActionsTop}, actionsSize),
                                      Place::At({0.5f, 1}, {0, -kPortraitActionsTop}, actionsSize)));
    GameObject& card = *popup.card;
    const char* lines[] = {"STEER", "GRAB", "RING"};
    for (int i = 0; i < 3; ++i)
        Kit::MakeLabel(card, lines[i], Spot(Place::At({0.5f, 1}, {0, -120 - 44 * float(i)}, {940, 40}),
                                            Place::At({0.5f, 1}, {0, -130 - 88 * float(i)}, {640, 84})),
                       Kit::Phrase(lines[i]), Type::kBody, i == 2 ? Palette::kHeart : Palette::kText)
            .wrap = true;
    GameObject& legend = Kit::MakeElement(card, "Legend", Spot(Place::At({0.5f, 1}, {0, -270}, {900, 170}),
                                                               Place::At({0.5f, 1}, {0, -420}, {640, 330})));
    const int count = int(plan.powers.size());
    for (int i = 0; i < count; ++i) {
        const PowerPlan& p = plan.powers[std::size_t(i)];
        const float x = (float(i) - float(count - 1) * 0.5f) * 175;
        // Portrait: two rows, three then two.
        const int row = i < 3 ? 0 : 1;
        const float px = (float(i - row * 3) - (row == 0 ? 1.0f : 0.5f)) * 200;
        GameObject& cell = Kit::MakeElement(legend, std::string("Power") + p.icon,
                                            Spot(Place::At({0.5f, 1}, {x, 0}, {170, 170}), Place::At({0.5f, 1}, {px, -165 * float(row)}, {190, 160})));
        Image& disc = Kit::MakePanel(cell, "Disc", Place::At({0.5f, 1}, {0, 0}, {96, 96}), p.color, false);
        disc.sprite = &Kit::Icons::Disc();
        Image& picture = Kit::MakePanel(disc.gameObject(), "Picture", Place::Stretch(), Palette::kInk, false);
        picture.sprite = &p.picture();
        picture.gameObject().SetLocalScale(Vec3(0.62f, 0.62f, 1));
        Kit::MakeLabel(cell, "Name", Place::At({0.5f, 0}, {0, 0}, {-1, 60}), Kit::Phrase(p.phrase), Type::kCaption, Palette::kText).wrap =
            true;
    }
    // A device of no known kind keeps the button's own word, which fits any of them.
    Button& play = Kit::AddAction(popup, "PlayButton", Kit::Phrase("PLAY"), true);
    // The prompt's words are phrases, so it follows the language as well as the device.
    play.gameObject().Find("Label")->AddComponent<Pelbrook::Types::PelTextByPlatform>([](Pelbrook::Types::PelTextByPlatform& t) {
        t.computerText = "CLICK TO PLAY";
        t.mobileText = "TAP TO PLAY";
        t.consoleText = "PRESS 'A' TO PLAY";
    });
    // A tap or click anywhere lets the game go too, as does Enter or the pad's A on the button.
    Button& anywhere = Kit::MakeButton(*popup.canvas, "TapAnywhere", Place::Stretch(), "", Palette::kClear);
    anywhere.navigation = NavigationMode::None;
    popup.canvas->AddComponent<HowToCard>([&](HowToCard& h) { h.controller = controller.ref(); });
    for (Button* b : {&play, &anywhere}) {
        Bind(*b, *popup.canvas, "Dismiss");
        ClickSound(*b, controller, sounds.click);
    }
    popup.canvas->AddComponent<Pelbrook::PelSelectButton>([&](Pelbrook::PelSelectButton& s) { s.selectedButton = play.gameObject().ref(); });
    return *popup.canvas;
}

}  // namespace

GardenHud MakeGardenHud(World& world, GameObject& controller, const GardenPlan& plan, const GardenSounds& sounds) {
    GardenHud hud{};
    hud.gameCanvas = &GameCanvas(world, controller, plan, sounds, hud);
    hud.pauseCanvas = &PauseScreen(world, controller, sounds);
    hud.gameOverCanvas = &EndScreen(world, "GameOverCanvas", "GAME OVER", Palette::kHeart, controller, plan, sounds, true);
    hud.successCanvas = &EndScreen(world, "GameSuccessCanvas", "GARDEN CLEARED!", Palette::kGold, controller, plan, sounds, false);
    hud.successCanvas->SetActive(false);
    hud.levelUpCanvas = &LevelUpBanner(world);
    hud.readyGo = &ReadyGoBanner(world, plan, sounds);
    hud.howTo = &HowToCardScreen(world, controller, plan, sounds);
    // Straight to the card: a hidden object takes no messages.
    hud.helpButton->onClick.AddListener([card = hud.howTo->ref()] {
        if (GameObject* o = card.Get())
            if (HowToCard* h = o->GetComponent<HowToCard>()) h->Open();
    });
    // A player's first game opens on the card; later ones start at once (the help button has it).
    hud.howTo->SetActive(Pelbrook::Stored::HowToSeen().State(0) <= 0);
    return hud;
}

}  // namespace Scenes
