#include "scenes/lanes/lane_hud.h"

#include <string>

#include "common/select_button.h"
#include "common/text_by_platform.h"
#include "common/toggle_sound.h"
#include "platform/localization/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/render/material.h"
#include "platform/resources/resources.h"
#include "scenes/common/music_mute.h"
#include "scenes/common/sound_label.h"
#include "scenes/kit/ui_kit.h"
#include "scenes/lanes/lane_templates.h"
#include "scenes/lanes/lane_widgets.h"
#include "scenes/shooter/hud_icons.h"

namespace Scenes {

using namespace Platform;
using Kit::Place;

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kInk{0.08f, 0.1f, 0.16f, 1};
const Color kShade{0.03f, 0.05f, 0.1f, 0.7f};
const Color kBar{0.08f, 0.1f, 0.18f, 0.55f};
const Color kGold{1, 0.82f, 0.25f, 1};
const Color kHeart{1, 0.3f, 0.38f, 1};
const Color kButton{0.2f, 0.27f, 0.4f, 1};
const Color kAccent{0.25f, 0.72f, 0.45f, 1};
const Color kGem{0.35f, 0.85f, 1, 1};
const Color kSand{1, 0.78f, 0.4f, 1};

std::string Phrase(const char* phrase) { return Localization::GetText(phrase); }

void Bind(Button& button, GameObject& target, const char* op, const Arg& arg = Arg()) {
    button.onClick.AddCall(target.ref(), Name(op), arg);
}

// A round icon whose child "FillAmount" empties as its power-up runs out.
GameObject& PowerupIcon(GameObject& canvas, const char* name, Place place, Color color, const char* label) {
    GameObject& icon = Kit::MakeElement(canvas, name, place);
    Image& back = Kit::MakePanel(icon, "Back", Place::Stretch(), Color{0, 0, 0, 0.35f}, false);
    back.sprite = &HudIcons::Disc();
    Image& fill = Kit::MakePanel(icon, "FillAmount", Place::Stretch(), color, false);
    fill.sprite = &HudIcons::Disc();
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Radial360;
    fill.fillOrigin = 2;
    Kit::MakeLabel(icon, "Label", Place::Stretch(), label, 30, kInk);
    return icon;
}

// The on-screen hops, laid out along the screen's diagonals as the view shows the lanes.
GameObject& MoveButtons(GameObject& canvas, GameObject& controller) {
    GameObject& pad = Kit::MakeElement(canvas, "MoveButtons", Place::At({1, 0}, {-40, 40}, {260, 260}));
    struct Hop {
        const char* name;
        const char* word;
        const char* label;
        Vec2 at;
    };
    const Hop hops[] = {{"Forward", "forward", "\u2197", {65, 65}},
                        {"Left", "left", "\u2196", {-65, 65}},
                        {"Backward", "backward", "\u2199", {-65, -65}},
                        {"Right", "right", "\u2198", {65, -65}}};
    for (const Hop& h : hops) {
        Button& b = Kit::MakeButton(pad, h.name, Place::Centre(h.at, {110, 110}), h.label, Color{1, 1, 1, 0.3f}, kWhite, 52);
        b.gameObject().GetComponent<Image>()->sprite = &HudIcons::Disc();
        Bind(b, controller, "MovePlayer", Arg(h.word));
        // Arrows hop the character; they must not walk a focus over the display's buttons.
        b.navigation = NavigationMode::None;
    }
    return pad;
}

GameObject& GameCanvas(World& world, GameObject& controller, LaneHud& hud, int highScore) {
    GameObject& canvas = Kit::MakeCanvas(world, "GameCanvas", 1);
    hud.scoreText = &Kit::MakeLabel(canvas, "Score", Place::At({0.5f, 1}, {0, -14}, {400, 110}), "0", 96, kWhite);
    Kit::MakeLabel(canvas, "Best", Place::At({0.5f, 1}, {0, -118}, {400, 34}),
                   Phrase("BEST") + " " + std::to_string(highScore), 26, Color{1, 1, 1, 0.8f});

    // Hearts at the upper left: the row shows one per life.
    GameObject& hearts = Kit::MakeElement(canvas, "Hearts", Place::At({0, 1}, {24, -24}, {330, 52}));
    std::vector<ObjectRef> icons;
    for (int i = 0; i < 5; ++i) {
        Image& heart = Kit::MakePanel(hearts, "Heart", Place::At({0, 0.5f}, {float(i) * 56, 0}, {48, 48}), kHeart, false);
        heart.sprite = &HudIcons::Heart();
        icons.push_back(heart.gameObject().ref());
    }
    Text& extra = Kit::MakeLabel(hearts, "Extra", Place::At({0, 0.5f}, {284, 0}, {60, 48}), "", 30, kWhite, TextAnchor::MiddleLeft);
    hearts.AddComponent<HeartsRow>([&](HeartsRow& r) {
        r.hearts = icons;
        r.extra = &extra;
    });
    hud.livesText = &Kit::MakeLabel(hearts, "Lives", Place::At({0, 0.5f}, {0, -46}, {200, 30}), "", 22, Color{1, 1, 1, 0});

    // Coins picked up in this game, under the hearts.
    GameObject& coins = Kit::MakeElement(canvas, "Coins", Place::At({0, 1}, {24, -86}, {220, 50}));
    coins.SetTag(Name(kCoinCounterTag));
    Image& coin = Kit::MakePanel(coins, "Icon", Place::At({0, 0.5f}, {0, 0}, {42, 42}), kGold, false);
    coin.sprite = &HudIcons::Disc();
    Text& count = Kit::MakeLabel(coins, "Count", Place::At({0, 0.5f}, {54, 0}, {160, 50}), "0", 36, kGold, TextAnchor::MiddleLeft);
    coins.AddComponent<CoinCounter>([&](CoinCounter& c) { c.label = &count; });

    hud.doubleScoreIcon = &PowerupIcon(canvas, "DoubleScoreIcon", Place::At({0, 1}, {24, -150}, {76, 76}), kGem, "x2");
    hud.slowMotionIcon = &PowerupIcon(canvas, "SlowMotionIcon", Place::At({0, 1}, {112, -150}, {76, 76}), kSand, "\u231B");

    Button& pause = Kit::MakeButton(canvas, "PauseButton", Place::At({1, 1}, {-24, -24}, {84, 84}), "II", kBar, kWhite, 36);
    Bind(pause, controller, "Pause");
    pause.navigation = NavigationMode::None;

    // The first hop's hint, worded for the device; it goes once the first row is scored.
    Text& hint = Kit::MakeLabel(canvas, "Hint", Place::At({0.5f, 0}, {0, 150}, {900, 50}), Phrase("HOP FORWARD"), 34, kWhite);
    hint.gameObject().AddComponent<Dunmarra::DunTextByPlatform>([](Dunmarra::DunTextByPlatform& t) {
        t.computerText = Localization::GetText("ARROWS OR W A S D TO HOP");
        t.mobileText = Localization::GetText("SWIPE TO HOP");
        t.consoleText = Localization::GetText("STICK OR D-PAD TO HOP");
    });
    hint.gameObject().AddComponent<FirstHopHint>();

    hud.moveButtons = &MoveButtons(canvas, controller);
    return canvas;
}

struct EndScreen {
    GameObject* canvas;
    Button* first;
    float nextY;
};

EndScreen Screen(World& world, const char* name, const std::string& title, Color titleColor, bool withScores) {
    GameObject& canvas = Kit::MakeCanvas(world, name, 5);
    Kit::MakePanel(canvas, "Shade", Place::Stretch(), kShade);
    Kit::MakePanel(canvas, "Card", Place::Centre({0, 0}, {620, 560}), Color{0.1f, 0.13f, 0.22f, 0.96f}, false);
    Kit::MakeLabel(canvas, "Title", Place::Centre({0, 210}, {600, 90}), title, 70, titleColor);
    if (withScores) {
        Kit::MakeLabel(canvas, "TextScore", Place::Centre({0, 125}, {580, 60}), "", 46, kWhite);
        Kit::MakeLabel(canvas, "TextHighScore", Place::Centre({0, 70}, {580, 44}), "", 30, kGold);
    }
    return EndScreen{&canvas, nullptr, withScores ? 0.0f : 110.0f};
}

Button& AddButton(EndScreen& screen, const char* name, const std::string& label, Color fill, GameObject& controller, const char* op) {
    Button& b = Kit::MakeButton(*screen.canvas, name, Place::Centre({0, screen.nextY}, {380, 74}), label, fill, kWhite, 32);
    Bind(b, controller, op);
    if (!screen.first) screen.first = &b;
    screen.nextY -= 90;
    return b;
}

void FocusFirst(EndScreen& screen) {
    // Each time the screen opens, Enter lands on its first button; arrows move on from there.
    screen.canvas->AddComponent<Dunmarra::DunSelectButton>(
        [&](Dunmarra::DunSelectButton& s) { s.selectedButton = screen.first->gameObject().ref(); });
}

}  // namespace

Button& MakeLaneSoundButton(GameObject& parent, const Place& place, GameObject& switched) {
    const Color fill{0.2f, 0.55f, 0.5f, 1};
    Button& button = Kit::MakeButton(parent, "SoundButton", place, "SOUND", fill, kWhite, 24);
    GameObject& object = button.gameObject();
    // The switch shows its state as the opacity of the material's colour.
    object.GetComponent<Image>()->material =
        &Resources::Make<Material>("lanes/SoundButton", [&](Material& m) { m.color = fill; });
    object.AddComponent<Dunmarra::DunToggleSound>([&](Dunmarra::DunToggleSound& t) { t.soundObject = switched.ref(); });
    button.onClick.AddCall(object.ref(), Name("ToggleSound"));
    // After the switch, so the music follows the state it has just stored.
    object.AddComponent<MusicMute>();
    object.AddComponent<SoundLabel>([&](SoundLabel& l) { l.label = object.Find("Label")->GetComponent<Text>(); });
    return button;
}

LaneHud MakeLaneHud(World& world, GameObject& controller, int highScore) {
    LaneHud hud{};
    hud.gameCanvas = &GameCanvas(world, controller, hud, highScore);

    EndScreen pause = Screen(world, "PauseCanvas", Phrase("PAUSED"), kWhite, false);
    AddButton(pause, "ResumeButton", Phrase("RESUME"), kAccent, controller, "Unpause");
    AddButton(pause, "RestartButton", Phrase("RESTART"), kButton, controller, "Restart");
    AddButton(pause, "MenuButton", Phrase("MENU"), kButton, controller, "MainMenu");
    MakeLaneSoundButton(*pause.canvas, Place::Centre({0, pause.nextY - 10}, {240, 64}), controller);
    FocusFirst(pause);
    pause.canvas->SetActive(false);
    hud.pauseCanvas = pause.canvas;

    EndScreen over = Screen(world, "GameOverCanvas", Phrase("GAME OVER"), kHeart, true);
    // The revive button, when the ads service offers one, takes this place above the others.
    hud.reviveSlot = &Kit::MakeElement(*over.canvas, "ReviveSlot", Place::Centre({0, over.nextY}, {380, 74}));
    over.nextY -= 90;
    AddButton(over, "RestartButton", Phrase("RESTART"), kAccent, controller, "Restart");
    AddButton(over, "MenuButton", Phrase("MENU"), kButton, controller, "MainMenu");
    FocusFirst(over);
    hud.gameOverCanvas = over.canvas;

    EndScreen won = Screen(world, "VictoryCanvas", Phrase("YOU MADE IT!"), kGold, true);
    AddButton(won, "RestartButton", Phrase("PLAY AGAIN"), kAccent, controller, "Restart");
    AddButton(won, "MenuButton", Phrase("MENU"), kButton, controller, "MainMenu");
    FocusFirst(won);
    hud.victoryCanvas = won.canvas;
    return hud;
}

}  // namespace Scenes
