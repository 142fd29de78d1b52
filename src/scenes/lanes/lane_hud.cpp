#include "scenes/lanes/lane_hud.h"

#include <string>
#include <vector>

#include "ads/dunmarra_ads_trigger.h"
#include "ads/ready_ads_trigger.h"
#include "common/select_button.h"
#include "common/text_by_platform.h"
#include "common/toggle_sound.h"
#include "lanes/lane_keys.h"
#include "platform/render/material.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/common/music_mute.h"
#include "scenes/common/sound_label.h"
#include "scenes/common/revive_button.h"
#include "scenes/kit/kit.h"
#include "scenes/lanes/lane_templates.h"
#include "scenes/lanes/lane_widgets.h"

namespace Scenes {

using namespace Platform;
using Kit::Place;
using Kit::Spot;
namespace Palette = Kit::Palette;
namespace Type = Kit::Type;
namespace Keys = Dunmarra::Keys;

namespace {

void Bind(Button& button, GameObject& target, const char* op, const Arg& arg = Arg()) {
    button.onClick.AddCall(target.ref(), Name(op), arg);
}

// A power-up's icon: the controller shows and hides it and drains its child "FillAmount".
template <class Face>
GameObject& PowerupIcon(GameObject& canvas, const char* name, const Spot& spot, Color color, Face&& face) {
    GameObject& icon = Kit::MakeElement(canvas, name, spot);
    Kit::MakeDrainIcon(icon, Keys::kFillAmount, Place::Stretch(), color, face);
    return icon;
}

// The on-screen hops, laid out along the screen's diagonals as the view shows the lanes.
GameObject& MoveButtons(GameObject& canvas, GameObject& controller) {
    GameObject& pad = Kit::MakeElement(canvas, "MoveButtons",
                                       Spot(Place::At({1, 0}, {-30, 30}, {270, 270}), Place::At({0.5f, 0}, {0, 40}, {300, 300})));
    struct Hop {
        const char* name;
        const char* word;
        const char* label;
        Vec2 at;
    };
    const Hop hops[] = {{"Forward", Keys::kForward, "\u2197", {68, 68}},
                        {"Left", Keys::kLeft, "\u2196", {-68, 68}},
                        {"Backward", Keys::kBackward, "\u2199", {-68, -68}},
                        {"Right", Keys::kRight, "\u2198", {68, -68}}};
    for (const Hop& h : hops) {
        Button& b = Kit::MakeButton(pad, h.name, Place::Centre(h.at, {118, 118}), h.label, Palette::kHudBackLight, Type::kHeading);
        b.gameObject().GetComponent<Image>()->sprite = &Kit::Icons::Disc();
        Bind(b, controller, "MovePlayer", Arg(h.word));
        // Arrows hop the character; they must not walk a focus over the display's buttons.
        b.navigation = NavigationMode::None;
    }
    return pad;
}

// Landscape: hearts, coins and power-ups down the upper left, the score in the middle, pause at
// the upper right, the hops at the lower right. Portrait: the same corners, the score lower than
// the hearts (the narrow screen would put their bands over each other), the hops low in the
// middle, in thumb reach.
GameObject& GameCanvas(World& world, GameObject& controller, LaneHud& hud, int highScore) {
    GameObject& canvas = Kit::MakeCanvas(world, "GameCanvas", 1);
    // The display stands on dark bands: the grass behind it is bright.
    Kit::MakePanel(canvas, "ScoreBand", Spot(Place::At({0.5f, 1}, {0, -8}, {300, 148}), Place::At({0.5f, 1}, {0, -150}, {300, 156})),
                   Palette::kHudBack, false);
    Kit::MakePanel(canvas, "StatusBand", Place::At({0, 1}, {12, -12}, {300, 130}), Palette::kHudBack, false);
    hud.scoreText = &Kit::MakeLabel(canvas, "Score", Spot(Place::At({0.5f, 1}, {0, -10}, {400, 110}), Place::At({0.5f, 1}, {0, -152}, {400, 120})),
                                    "0", Kit::FontSize(96, 110), Palette::kText);
    Text& best = Kit::MakeLabel(canvas, "Best", Spot(Place::At({0.5f, 1}, {0, -112}, {400, 34}), Place::At({0.5f, 1}, {0, -268}, {400, 34})),
                                "", Type::kBody, Palette::kTextDim);
    best.gameObject().AddComponent<BestLine>([&](BestLine& b) {
        b.label = &best;
        b.best = highScore;
    });

    // Hearts: one per life, "+N" beyond the row.
    GameObject& hearts = Kit::MakeElement(canvas, "Hearts", Spot(Place::At({0, 1}, {24, -24}, {330, 52}), Place::At({0, 1}, {24, -24}, {330, 52})));
    std::vector<ObjectRef> icons;
    for (int i = 0; i < 5; ++i) {
        Image& heart = Kit::MakePanel(hearts, "Heart", Place::At({0, 0.5f}, {float(i) * 54, 0}, {46, 46}), Palette::kHeart, false);
        heart.sprite = &Kit::Icons::Heart();
        icons.push_back(heart.gameObject().ref());
    }
    Text& extra = Kit::MakeLabel(hearts, "Extra", Place::At({0, 0.5f}, {276, 0}, {60, 48}), "", Type::kButton, Palette::kText,
                                 TextAnchor::MiddleLeft);
    hearts.AddComponent<HeartsRow>([&](HeartsRow& r) {
        r.hearts = icons;
        r.extra = &extra;
    });
    // The controller's own count of lives; the row of hearts shows it.
    hud.livesText = &Kit::MakeLabel(hearts, "Lives", Place::At({0, 0.5f}, {0, -46}, {200, 30}), "", Type::kMinimum, Palette::kClear);

    // The coins this game earns, under the hearts.
    GameObject& coins = Kit::MakeElement(canvas, "Coins", Place::At({0, 1}, {24, -84}, {220, 50}));
    Image& coin = Kit::MakePanel(coins, "Icon", Place::At({0, 0.5f}, {2, 0}, {40, 40}), Palette::kGold, false);
    coin.sprite = &Kit::Icons::Disc();
    Text& count = Kit::MakeLabel(coins, "Count", Place::At({0, 0.5f}, {54, 0}, {160, 50}), "+0", Type::kLarge, Palette::kGold,
                                 TextAnchor::MiddleLeft);
    coins.AddComponent<EarnedCoins>([&](EarnedCoins& c) { c.label = &count; });

    hud.doubleScoreIcon = &PowerupIcon(canvas, "DoubleScoreIcon", Place::At({0, 1}, {24, -146}, {76, 76}), Palette::kGem, Kit::Icons::Double());
    hud.slowMotionIcon = &PowerupIcon(canvas, "SlowMotionIcon", Place::At({0, 1}, {110, -146}, {76, 76}), Palette::kSand, Kit::Icons::Hourglass());

    Button& pause = Kit::MakePauseButton(canvas, Place::At({1, 1}, {-24, -24}, {84, 84}));
    Bind(pause, controller, "Pause");

    // The first hop's hint, worded for the device; it goes once the first row is scored.
    // The wording for devices of no known kind (the editor, others) fits any of them.
    const Spot hintSpot(Place::At({0.5f, 0}, {-120, 140}, {800, 50}), Place::At({0.5f, 0}, {0, 380}, {680, 50}));
    Kit::MakePanel(canvas, "HintBand", hintSpot, Palette::kHudBack, false).gameObject().AddComponent<FirstHopHint>();
    Text& hint = Kit::MakeLabel(canvas, "Hint", hintSpot, "HOP FORWARD TO START", Type::kBody + 4, Palette::kText);
    // The device's wording is a phrase, shown in the current language.
    hint.gameObject().AddComponent<Dunmarra::DunTextByPlatform>([](Dunmarra::DunTextByPlatform& t) {
        t.computerText = "ARROWS OR W A S D TO HOP";
        t.mobileText = "SWIPE TO HOP";
        t.consoleText = "STICK OR D-PAD TO HOP";
    });
    hint.gameObject().AddComponent<PhraseOnStart>();
    hint.gameObject().AddComponent<FirstHopHint>();

    hud.moveButtons = &MoveButtons(canvas, controller);
    return canvas;
}

void FocusFirst(GameObject& canvas, Button& first) {
    // Each time the screen opens, Enter lands on its first button; arrows move on from there.
    canvas.AddComponent<Dunmarra::DunSelectButton>([&](Dunmarra::DunSelectButton& s) { s.selectedButton = first.gameObject().ref(); });
}

GameObject& PauseCanvas(World& world, GameObject& controller) {
    Kit::Popup popup = Kit::MakePopup(world, "PauseCanvas", Kit::Phrase("PAUSED"), Palette::kText, {640, 520}, {640, 600}, 130);
    Button& resume = Kit::AddAction(popup, "ResumeButton", Kit::Phrase("RESUME"), true);
    Bind(resume, controller, "Unpause");
    Bind(Kit::AddAction(popup, "RestartButton", Kit::Phrase("RESTART")), controller, "Restart");
    Bind(Kit::AddAction(popup, "MenuButton", Kit::Phrase("MENU")), controller, "MainMenu");
    MakeLaneSoundButton(*popup.card, Place::At({0.5f, 0}, {0, 24}, {240, 60}), controller);
    FocusFirst(*popup.canvas, resume);
    popup.canvas->SetActive(false);
    return *popup.canvas;
}

// A game's end: the score counting up (the controller writes its "SCORE" and "HIGH SCORE" lines
// into the two labels named for them, under the canvas), NEW BEST, the coins the game earned,
// then the buttons. The game-over screen keeps its revive slot first, for the revive button.
GameObject& EndCanvas(World& world, const char* name, const char* title, Color titleColor, GameObject& controller,
                      const char* again, GameObject** reviveSlot) {
    Kit::EndScreenOptions options;
    options.title = Kit::Phrase(title);
    options.titleColor = titleColor;
    options.scoreName = Keys::kTextScore;
    options.bestName = Keys::kTextHighScore;
    options.earnedUnit = "";
    Kit::EndScreen screen = Kit::MakeEndScreen(world, name, options);
    Kit::Popup& popup = screen.popup;
    GameObject& canvas = *popup.canvas;
    canvas.AddComponent<LaneEndScreenFeed>([&](LaneEndScreenFeed& f) { f.show = screen.show; });
    if (reviveSlot) {
        *reviveSlot = screen.reviveSlot;
        MakeReviveButton<Ads::Dunmarra_AdsTrigger>(*screen.reviveSlot);
    }
    Button& restart = Kit::AddAction(popup, "RestartButton", Kit::Phrase(again), true);
    Bind(restart, controller, "Restart");
    Button& menu = Kit::AddAction(popup, "MenuButton", Kit::Phrase("MENU"));
    // A finished game's way to the menu asks for a plain video there.
    Bind(menu, menu.gameObject().AddComponent<Ads::ReadyAdsTrigger>().gameObject(), "SetAdsTrigger");
    Bind(menu, controller, "MainMenu");
    FocusFirst(canvas, restart);
    return canvas;
}

}  // namespace

Button& MakeLaneSoundButton(GameObject& parent, const Spot& spot, GameObject& switched) {
    Button& button = Kit::MakeButton(parent, "SoundButton", spot, "SOUND", Palette::kSound, Type::kBody - 2);
    GameObject& object = button.gameObject();
    // The switch shows its state as the opacity of the material's colour.
    object.GetComponent<Image>()->material =
        &Resources::Make<Material>("lanes/SoundButton", [](Material& m) { m.color = Palette::kSound; });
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
    hud.pauseCanvas = &PauseCanvas(world, controller);
    hud.gameOverCanvas = &EndCanvas(world, "GameOverCanvas", "GAME OVER", Palette::kHeart, controller, "RESTART", &hud.reviveSlot);
    hud.victoryCanvas = &EndCanvas(world, "VictoryCanvas", "YOU MADE IT!", Palette::kGold, controller, "PLAY AGAIN", nullptr);
    return hud;
}

}  // namespace Scenes
