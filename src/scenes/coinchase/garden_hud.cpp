#include "scenes/coinchase/garden_hud.h"

#include <string>

#include "coinchase/coinchase_keys.h"
#include "coinchase/pel_animate_ui.h"
#include "common/button_function.h"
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
#include "platform/ui/phrase_label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/coinchase/garden_clips.h"
#include "scenes/coinchase/garden_sounds.h"
#include "scenes/coinchase/garden_widgets.h"
#include "scenes/coinchase/pel_sound_button.h"
#include "scenes/kit/ui_kit.h"
#include "scenes/shooter/hud_icons.h"

namespace Scenes {

using namespace Platform;
using Kit::Place;
using Platform::Localization;

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kInk{0.05f, 0.1f, 0.06f, 1};
const Color kShade{0.02f, 0.06f, 0.03f, 0.7f};
const Color kPanel{0.06f, 0.2f, 0.1f, 0.82f};
const Color kCard{0.08f, 0.22f, 0.12f, 0.97f};
const Color kGold{1, 0.82f, 0.25f, 1};
const Color kLeaf{0.5f, 0.85f, 0.35f, 1};
const Color kButton{0.14f, 0.36f, 0.2f, 1};
const Color kAccent{1, 0.62f, 0.18f, 1};
const Color kRed{1, 0.35f, 0.3f, 1};

std::string Phrase(const char* name) { return Localization::GetText(name); }

// A label showing `phrase` in the current language, rewritten when the language changes.
Text& PhraseText(GameObject& parent, const std::string& name, const Place& place, const char* phrase, int size, Color color,
                 TextAnchor alignment = TextAnchor::MiddleCenter) {
    Text& text = Kit::MakeLabel(parent, name, place, Phrase(phrase), size, color, alignment);
    PhraseLabel::Attach(text, phrase);
    return text;
}

Button& PhraseButton(GameObject& parent, const char* name, const Place& place, const char* phrase, Color fill, int size) {
    Button& b = Kit::MakeButton(parent, name, place, Phrase(phrase), fill, kWhite, size);
    PhraseLabel::Attach(*b.gameObject().Find("Label")->GetComponent<Text>(), phrase);
    return b;
}

void Bind(Button& button, GameObject& target, const char* op, const Arg& arg = Arg()) {
    button.onClick.AddCall(target.ref(), Name(op), arg);
}

Button& ScreenButton(GameObject& parent, const char* name, Vec2 at, const char* phrase, Color fill, GameObject& sound,
                     const GardenSounds& sounds) {
    Button& b = PhraseButton(parent, name, Place::Centre(at, {380, 78}), phrase, fill, 34);
    ClickSound(b, sound, sounds.click);
    return b;
}

// The score, top left: a caption and the rolling number.
Text& ScorePanel(GameObject& canvas) {
    GameObject& panel = Kit::MakePanel(canvas, "ScorePanel", Place::At({0, 1}, {20, -18}, {300, 100}), kPanel, false).gameObject();
    PhraseText(panel, "Caption", Place::At({0, 1}, {18, -8}, {260, 26}), Pelbrook::Keys::kScorePhrase, 22, kGold,
               TextAnchor::UpperLeft);
    return Kit::MakeLabel(panel, "Score", Place::At({0, 0}, {18, 6}, {270, 62}), "0", 56, kWhite, TextAnchor::LowerLeft);
}

// The level badge and the bar that fills towards the level's score, top centre.
GameObject& Progress(GameObject& canvas) {
    GameObject& group = Kit::MakeElement(canvas, "Level", Place::At({0.5f, 1}, {0, -20}, {520, 86}));
    Kit::MakePanel(group, "Badge", Place::At({0, 0.5f}, {0, 0}, {86, 86}), kAccent, false).sprite = &HudIcons::Disc();
    PhraseText(group, "Caption", Place::At({0, 1}, {102, 0}, {300, 30}), Pelbrook::Keys::kLevelPhrase, 22, kWhite,
               TextAnchor::UpperLeft);
    Kit::MakePanel(group, "Back", Place::At({0, 0}, {100, 8}, {420, 38}), kPanel, false);
    Image& bar = Kit::MakePanel(group, "Progress", Place::At({0, 0}, {105, 13}, {410, 28}), kLeaf, false);
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    bar.SetFillAmount(0);
    // The level number sits on the badge; the controller finds it as the bar's child "Text".
    Kit::MakeLabel(bar.gameObject(), Pelbrook::Keys::kLabelChild, Place::At({0, 0.5f}, {-105, 2}, {86, 86}), "1", 48, kInk);
    return bar.gameObject();
}

// One power-up's icon: a disc that empties clockwise as the power-up runs out.
GameObject& PowerIcon(GameObject& row, const PowerPlan& power) {
    Image& icon = Kit::MakePanel(row, std::string("Icon") + power.icon, Place::At({0, 1}, {0, 0}, {84, 84}), power.color, false);
    icon.sprite = &HudIcons::Disc();
    icon.type = ImageType::Filled;
    icon.fillMethod = FillMethod::Radial360;
    icon.fillOrigin = 2;
    Kit::MakeLabel(icon.gameObject(), "Label", Place::Stretch(), power.icon, 30, kInk);
    return icon.gameObject();
}

void SteeringSwitch(GameObject& canvas, GameObject& controller, const GardenSounds& sounds) {
    GameObject& group = Kit::MakeElement(canvas, "Steering", Place::At({1, 0}, {-24, 24}, {330, 76}));
    Button& finger = PhraseButton(group, "FingerButton", Place::At({0, 0.5f}, {0, 0}, {160, 76}), "FINGER", kButton, 26);
    Button& stick = PhraseButton(group, "StickButton", Place::At({1, 0.5f}, {0, 0}, {160, 76}), "STICK", kButton, 26);
    for (auto [button, op] : {std::pair{&finger, "JoystickOff"}, std::pair{&stick, "JoystickOn"}}) {
        button->navigation = NavigationMode::None;  // the arrows steer during play
        button->gameObject().AddComponent<Pelbrook::PelButtonFunction>([&](Pelbrook::PelButtonFunction& f) {
            f.mouseDownFunction = op;
        });
        Bind(*button, button->gameObject(), "ExecuteMouseDown");
        ClickSound(*button, controller, sounds.click);
    }
    group.AddComponent<SteeringMarks>([&](SteeringMarks& m) {
        m.finger = finger.gameObject().GetComponent<Image>();
        m.stick = stick.gameObject().GetComponent<Image>();
    });
}

GameObject& GameCanvas(World& world, GameObject& controller, const GardenPlan& plan, const GardenSounds& sounds,
                       GardenHud& hud) {
    GameObject& canvas = Kit::MakeCanvas(world, "GameCanvas", 1);
    hud.scoreText = &ScorePanel(canvas);
    hud.progress = &Progress(canvas);

    GameObject& row = Kit::MakeElement(canvas, "PowerIcons", Place::At({0, 1}, {20, -132}, {480, 84}));
    row.AddComponent<HorizontalLayoutGroup>([](HorizontalLayoutGroup& g) {
        g.spacing = 12;
        g.childAlignment = TextAnchor::MiddleLeft;
    });
    for (const PowerPlan& power : plan.powers) hud.powerIcons[std::size_t(power.power)] = &PowerIcon(row, power);

    Button& pause = Kit::MakeButton(canvas, "PauseButton", Place::At({1, 1}, {-24, -18}, {100, 100}), "II", kButton, kWhite, 44);
    Bind(pause, controller, "Pause", Arg(true));
    pause.navigation = NavigationMode::None;
    ClickSound(pause, controller, sounds.click);

    SteeringSwitch(canvas, controller, sounds);

    Image& pad = Kit::MakePanel(canvas, "Joystick", Place::At({0, 0}, {50, 50}, {240, 240}), Color{1, 1, 1, 0.28f});
    Image& knob = Kit::MakePanel(pad.gameObject(), "Handle", Place::Centre({0, 0}, {100, 100}), Color{1, 1, 1, 0.75f}, false);
    pad.sprite = knob.sprite = &HudIcons::Disc();
    hud.joystick = &pad.gameObject().AddComponent<Joystick>([&](Joystick& j) {
        j.handle = knob.gameObject().GetComponent<RectTransform>();
        j.handleRange = 0.6f;
    });
    pad.gameObject().SetActive(false);
    return canvas;
}

// A dimmed screen with a card "Base" that drops in (also while paused), a title and, on the end
// screens, the score lines under "Base/Texts".
struct Screen {
    GameObject* canvas;
    GameObject* base;
};

Screen MakeScreen(World& world, const char* name, const char* titlePhrase, Color titleColor, bool withScores) {
    GameObject& canvas = Kit::MakeCanvas(world, name, 5);
    Kit::MakePanel(canvas, "Shade", Place::Stretch(), kShade);  // catches the pointer: no steering through it
    GameObject& base = Kit::MakePanel(canvas, "Base", Place::Centre({0, 0}, {660, 600}), kCard, false).gameObject();
    Kit::MakePanel(base, "Stripe", Place::At({0.5f, 1}, {0, 0}, {660, 12}), titleColor, false);
    PhraseText(base, "Title", Place::At({0.5f, 1}, {0, -34}, {620, 90}), titlePhrase, 68, titleColor);
    if (withScores) {
        GameObject& texts = Kit::MakeElement(base, "Texts", Place::At({0.5f, 1}, {0, -140}, {620, 110}));
        Kit::MakeLabel(texts, "TextScore", Place::At({0.5f, 1}, {0, 0}, {620, 60}), Phrase(Pelbrook::Keys::kScorePhrase) + " 0",
                       48, kWhite);
        Kit::MakeLabel(texts, "TextHighScore", Place::At({0.5f, 1}, {0, -62}, {620, 44}),
                       Phrase(Pelbrook::Keys::kHighScorePhrase) + " 0", 32, kGold);
    }
    canvas.AddComponent<Animation>([](Animation& a) {
        a.clip = &GardenClips::ScreenIntro();
        a.playAutomatically = false;
    });
    canvas.AddComponent<Pelbrook::PelAnimateUI>([](Pelbrook::PelAnimateUI& u) { u.introAnimation = &GardenClips::ScreenIntro(); });
    return {&canvas, &base};
}

void Focus(GameObject& canvas, Button& first) {
    canvas.AddComponent<Pelbrook::PelSelectButton>([&](Pelbrook::PelSelectButton& s) { s.selectedButton = first.gameObject().ref(); });
}

GameObject& PauseScreen(World& world, GameObject& controller, const GardenSounds& sounds) {
    const Screen s = MakeScreen(world, "PauseCanvas", "PAUSED", kWhite, false);
    Button& resume = ScreenButton(*s.base, "ResumeButton", {0, 110}, "RESUME", kAccent, controller, sounds);
    Bind(resume, controller, "Unpause");
    Bind(ScreenButton(*s.base, "RestartButton", {0, 15}, "RESTART", kButton, controller, sounds), controller, "Restart");
    Bind(ScreenButton(*s.base, "MenuButton", {0, -80}, "MAIN MENU", kButton, controller, sounds), controller, "MainMenu");
    Button& sound = MakePelSoundButton(*s.base, Place::Centre({0, -180}, {380, 70}), {Pelbrook::Keys::kGameControllerTag, "Music"});
    ClickSound(sound, controller, sounds.click);
    Focus(*s.canvas, resume);
    return *s.canvas;
}

// The game-over and success screens. The game-over card keeps a free row above its buttons,
// "ReviveSlot", for a revive button.
GameObject& EndScreen(World& world, const char* name, const char* title, Color color, GameObject& controller,
                      const GardenSounds& sounds, bool reviveSlot) {
    const Screen s = MakeScreen(world, name, title, color, true);
    float y = 0;
    if (reviveSlot) {
        Kit::MakeElement(*s.base, "ReviveSlot", Place::Centre({0, y}, {380, 78}));
        y -= 95;
    }
    Button& restart = ScreenButton(*s.base, "RestartButton", {0, y}, "RESTART", kAccent, controller, sounds);
    Bind(restart, controller, "Restart");
    Bind(ScreenButton(*s.base, "MenuButton", {0, y - 95}, "MAIN MENU", kButton, controller, sounds), controller, "MainMenu");
    Focus(*s.canvas, restart);
    return *s.canvas;
}

GameObject& LevelUpBanner(World& world) {
    GameObject& banner = Kit::MakeCanvas(world, "LevelUpCanvas", 3);
    Kit::MakePanel(banner, "Band", Place::Band(0.5f, 90, 150), Color{0, 0, 0, 0}, false);
    Kit::MakeLabel(banner, Pelbrook::Keys::kLabelChild, Place::Centre({0, 90}, {1200, 140}), "", 100, Color{1, 1, 1, 0});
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
        c.referenceResolution = Vec2(1280, 720);
        c.scaleMode = CanvasScaleMode::Expand;
    });
    ready.AddComponent<RectTransform>();
    PhraseText(ready, "Ready", Place::Centre({0, 80}, {1000, 130}), "READY", 100, Color{1, 1, 1, 0});
    PhraseText(ready, "Go", Place::Centre({0, 80}, {1000, 160}), "GO!", 130, Color{1, 1, 1, 0});
    ready.AddComponent<Animation>([](Animation& a) { a.clip = &GardenClips::ReadyGo(); });
    ready.AddComponent<Pelbrook::PelRemoveAfterTime>([&](Pelbrook::PelRemoveAfterTime& r) { r.removeAfterTime = plan.startDelay + 0.1f; });
    // In game time: not under the how-to card, which holds the start paused.
    ready.AddComponent<Pelbrook::PelPlaySound>([&](Pelbrook::PelPlaySound& p) {
        p.sound = sounds.ready;
        p.playDelay = 0.05f;
    });
    return ready;
}

GameObject& HowToCardScreen(World& world, GameObject& pause, const GardenPlan& plan) {
    GameObject& canvas = Kit::MakeCanvas(world, "HowToCanvas", 6);
    // The whole screen is the button: a tap, a click, Enter or the pad's A lets the game go.
    Button& go = Kit::MakeButton(canvas, "PlayButton", Place::Stretch(), "", Color{0.02f, 0.06f, 0.03f, 0.55f}, kWhite);
    GameObject& card = Kit::MakePanel(canvas, "Base", Place::Centre({0, 0}, {900, 620}), kCard, false).gameObject();
    Kit::MakePanel(card, "Stripe", Place::At({0.5f, 1}, {0, 0}, {900, 12}), kGold, false);
    PhraseText(card, "Title", Place::At({0.5f, 1}, {0, -28}, {860, 70}), "HOW TO PLAY", 56, kGold);
    PhraseText(card, "Steer", Place::At({0.5f, 1}, {0, -110}, {840, 40}), "STEER", 28, kWhite);
    PhraseText(card, "Grab", Place::At({0.5f, 1}, {0, -152}, {840, 40}), "GRAB", 28, kWhite);
    PhraseText(card, "Ring", Place::At({0.5f, 1}, {0, -194}, {840, 40}), "RING", 28, kRed);
    GameObject& legend = Kit::MakeElement(card, "Legend", Place::At({0.5f, 1}, {0, -262}, {840, 210}));
    const int count = int(plan.powers.size());
    for (int i = 0; i < count; ++i) {
        const PowerPlan& p = plan.powers[std::size_t(i)];
        const float x = (float(i) - float(count - 1) * 0.5f) * 165;
        Image& disc = Kit::MakePanel(legend, std::string("Power") + p.icon, Place::At({0.5f, 1}, {x, 0}, {96, 96}), p.color, false);
        disc.sprite = &HudIcons::Disc();
        Kit::MakeLabel(disc.gameObject(), "Label", Place::Stretch(), p.icon, 34, kInk);
        PhraseText(legend, std::string("Name") + p.icon, Place::At({0.5f, 1}, {x, -104}, {160, 64}), p.phrase, 22, kWhite).wrap =
            true;
    }
    Text& prompt = Kit::MakeLabel(card, "Prompt", Place::At({0.5f, 0}, {0, 30}, {840, 60}), Phrase("TAP TO PLAY"), 40, kAccent);
    prompt.gameObject().AddComponent<Pelbrook::Types::PelTextByPlatform>([](Pelbrook::Types::PelTextByPlatform& t) {
        t.computerText = Phrase("CLICK TO PLAY");
        t.mobileText = Phrase("TAP TO PLAY");
        t.consoleText = Phrase("PRESS 'A' TO PLAY");
    });
    canvas.AddComponent<HowToCard>([&](HowToCard& h) { h.pause = pause.ref(); });
    Bind(go, canvas, "Dismiss");
    Focus(canvas, go);
    return canvas;
}

}  // namespace

GardenHud MakeGardenHud(World& world, GameObject& controller, GameObject& pause, const GardenPlan& plan,
                        const GardenSounds& sounds) {
    GardenHud hud{};
    hud.gameCanvas = &GameCanvas(world, controller, plan, sounds, hud);
    hud.pauseCanvas = &PauseScreen(world, controller, sounds);
    hud.gameOverCanvas = &EndScreen(world, "GameOverCanvas", "GAME OVER", kRed, controller, sounds, true);
    hud.successCanvas = &EndScreen(world, "GameSuccessCanvas", "GARDEN CLEARED!", kGold, controller, sounds, false);
    hud.successCanvas->SetActive(false);
    hud.levelUpCanvas = &LevelUpBanner(world);
    hud.readyGo = &ReadyGoBanner(world, plan, sounds);
    hud.howTo = &HowToCardScreen(world, pause, plan);
    return hud;
}

}  // namespace Scenes
