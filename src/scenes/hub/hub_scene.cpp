// "Hub": the app's home after the entry screen. One big card per game that exists opens that
// game's menu: side by side in a landscape window, one above the other in a portrait one. Under
// them the music player and the extras page (the loot demo and the ads test screen), and at the
// foot the sound switch, the language and quitting; Escape asks whether to quit. Hint hands pulse
// now and then over what can be pressed, a mascot sometimes waves from the title band, and W takes
// a screenshot.
#include <algorithm>

#include "common/load_level.h"
#include "common/select_button.h"
#include "platform/core/scene_registry.h"
#include "platform/device/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/common/language_button.h"
#include "scenes/common/menu_audio.h"
#include "scenes/common/menu_screen.h"
#include "scenes/common/transition.h"
#include "scenes/hub/hub_decor.h"
#include "scenes/kit/kit.h"
#include "shell/app_quit.h"
#include "shell/hand_switch.h"
#include "shell/random_show_character.h"
#include "shell/screen_shot.h"

namespace Scenes {
namespace {

using namespace Platform;
using Kit::Phrase;
using Kit::Place;
using Kit::Spot;
namespace Palette = Kit::Palette;
namespace Type = Kit::Type;

struct GameCard {
    const char* title;
    const char* tagline;
    const char* menuScene;
    Color stripe;
};

// The games that exist; each opens its own menu. A new game adds its line here.
const GameCard kGames[] = {
    {"VEXMOOR ARENA", "HOLD THE CENTRE. CLEAR EVERY ROUND.", "VexMenu", Palette::kAccent},
    {"HOP ACROSS", "HOP THE LANES. DODGE THE TRAFFIC.", "DunMenu", Palette::kLanes},
    {"GARDEN DASH", "CHASE COINS. DODGE CRITTERS.", "PelMenu", Palette::kGarden},
};

// Where card `index` of `count` sits: a row across a landscape screen, a column down a portrait
// one, each as large as the room allows.
Spot CardSpot(int index, int count) {
    constexpr float kGap = 36;
    const float width = std::min(620.0f, (1200 - kGap * float(count - 1)) / float(count));
    const float height = std::min(300.0f, (860 - kGap * float(count - 1)) / float(count));
    const float middle = float(index) - float(count - 1) * 0.5f;
    return Spot(Place::Centre({middle * (width + kGap), 10}, {width, 300}),
                Place::Centre({0, 20 - middle * (height + kGap)}, {640, height}));
}

Button& MakeGameCard(GameObject& canvas, const GameCard& game, const Spot& spot, GameObject& fade,
                     const MenuAudio::Clips& clips) {
    Button& card = Kit::MakeButton(canvas, std::string(game.menuScene) + "Card", spot, "", Palette::kCard);
    GameObject& o = card.gameObject();
    Kit::MakePanel(o, "Stripe", Place::At({0.5f, 1}, {0, -4}, {-1, 14}), game.stripe, false);
    // Inside the card, places are fractions of its size, so one arrangement serves both shapes.
    Text& title = Kit::MakeLabel(o, "Title", Place::At({0.5f, 0.78f}, {0, 0}, {-1, 80}), Phrase(game.title), Type::kTitle - 8,
                                 Palette::kGold);
    Text& tagline = Kit::MakeLabel(o, "Tagline", Place::At({0.5f, 0.5f}, {0, 0}, {-1, 40}), Phrase(game.tagline),
                                   Type::kBody - 4, Palette::kText);
    // Three cards side by side are narrow: long names shrink to fit rather than run over.
    for (Text* t : {&title, &tagline}) t->bestFit = true;
    Kit::MakePanel(o, "PlayBadge", Place::At({0.5f, 0.22f}, {0, 0}, {240, 64}), game.stripe, false);
    Kit::MakeLabel(o, "Play", Place::At({0.5f, 0.22f}, {0, 0}, {240, 64}), Phrase("PLAY"), Type::kLarge - 2, Palette::kText);
    Vexmoor::VexLoadLevel& load = o.AddComponent<Vexmoor::VexLoadLevel>([&](Vexmoor::VexLoadLevel& l) {
        l.loadDelay = Transition::kFadeSeconds + 0.1f;
        l.levelName = game.menuScene;
        l.transitionEffect = fade.ref();
        l.soundLoad = clips.start;
        l.soundSourceTag = MenuAudio::kMusicTag;
    });
    card.onClick.AddCall(load.gameObject().ref(), Name("LoadLevel"));
    return card;
}

// The quit button and, on Escape, the pad's B or a phone's back gesture, a question before the
// app closes; where the app cannot quit (a browser tab), neither is there.
void MakeQuit(GameObject& canvas, GameObject& quitter, const MenuAudio::Clips& clips) {
    World& world = canvas.world();
    Button& quit = Kit::MakeButton(canvas, "QuitButton", Spot(Place::At({1, 0}, {-40, 40}, {220, 72}), Place::At({1, 0}, {-40, 40}, {240, 84})),
                                   Phrase("QUIT"));
    quit.onClick.AddCall(quitter.ref(), Name("QuitGame"));
    MenuAudio::ClickSound(quit, clips.click);

    Kit::Confirm confirm =
        Kit::MakeConfirm(world, "QuitConfirm", Phrase("QUIT POCKET ARCADE?"), Phrase("QUIT"), Phrase("STAY"));
    confirm.yes->onClick.AddCall(quitter.ref(), Name("QuitGame"));
    Kit::PopupKeys& keys = canvas.AddComponent<Kit::PopupKeys>([&](Kit::PopupKeys& k) {
        k.popup = confirm.popup.canvas->ref();
        k.firstSelected = confirm.no->gameObject().ref();
        k.screen = canvas.ref();
    });
    confirm.no->onClick.AddCall(keys.gameObject().ref(), Name("Close"));
    for (Button* b : {confirm.yes, confirm.no}) MenuAudio::ClickSound(*b, clips.click);
}

void BuildHub(SceneContext& scene) {
    World& world = scene.world;
    const MenuAudio::Clips clips = MenuScreen::Begin(world);
    GameObject& fade = Transition::FadeTemplate(world);
    GameObject& quitter = world.CreateObject("AppQuit");
    quitter.AddComponent<Shell::AppQuit>();

    GameObject& canvas = Kit::MakeCanvas(world, "HubCanvas", 0);
    Kit::MakeBackdrop(canvas);
    GameObject& band = Kit::MakeTitleBand(canvas, Phrase("POCKET ARCADE"), Palette::kGold, Phrase("CHOOSE A GAME"));

    const int count = int(std::size(kGames));
    Button* first = nullptr;
    for (int i = 0; i < count; ++i) {
        Button& card = MakeGameCard(canvas, kGames[i], CardSpot(i, count), fade, clips);
        if (!first) first = &card;
    }

    // The services, in a row under the games.
    const struct {
        const char* name;
        const char* phrase;
        const char* scene;
    } services[] = {{"MusicButton", "MUSIC", "Music"}, {"ExtrasButton", "EXTRAS", "Extras"}};
    int available = 0;  // a screen that is not built into this app gets no button
    for (const auto& service : services) available += SceneRegistry::Find(service.scene) ? 1 : 0;
    Button* musicButton = nullptr;
    Spot musicSpot(Place{});
    int shown = 0;
    for (const auto& service : services) {
        if (!SceneRegistry::Find(service.scene)) continue;
        const float k = float(shown++) - float(available - 1) * 0.5f;
        Button& b = Kit::MakeButton(canvas, service.name,
                                    Spot(Place::Centre({k * 290, -185}, {260, 66}), Place::Centre({k * 228, -455}, {212, 70})),
                                    Phrase(service.phrase), Palette::kButton, Type::kButton - 4);
        auto& load = b.gameObject().AddComponent<Vexmoor::VexLoadLevel>([&](Vexmoor::VexLoadLevel& l) {
            l.loadDelay = Transition::kFadeSeconds + 0.1f;
            l.levelName = service.scene;
            l.transitionEffect = fade.ref();
            l.soundLoad = clips.click;
            l.soundSourceTag = MenuAudio::kMusicTag;
        });
        b.onClick.AddCall(load.gameObject().ref(), Name("LoadLevel"));
        if (!musicButton) {
            musicButton = &b;
            musicSpot = Spot(Place::Centre({k * 290, -185}, {260, 66}), Place::Centre({k * 228, -455}, {212, 70}));
        }
    }

    const Spot soundSpot(Place::At({0, 0}, {40, 40}, {220, 72}), Place::At({0, 0}, {40, 40}, {240, 84}));
    Button& sound = MenuAudio::MakeSoundButton(canvas, soundSpot, {MenuAudio::kMusicTag});
    MenuAudio::ClickSound(sound, clips.click);
    MakeLanguageButton(canvas, Spot(Place::At({0.5f, 0}, {0, 30}, {92, 92}), Place::At({0.5f, 0}, {0, 36}, {96, 96})));
    if (Platform::Application::CanQuit()) MakeQuit(canvas, quitter, clips);

    // Hints and the mascot.
    GameObject& hints = Kit::MakeElement(canvas, "Hints", Place::Stretch());
    const Place firstCard = CardSpot(0, count).landscape, firstCardTall = CardSpot(0, count).portrait;
    GameObject& cardHand = HubDecor::MakeHand(hints, "CardHand",
                                              Spot(Place::Centre(firstCard.position + Vec2(150, -90), {70, 70}),
                                                   Place::Centre(firstCardTall.position + Vec2(170, -70), {70, 70})));
    std::vector<ObjectRef> hands{cardHand.ref()};
    if (musicButton)
        hands.push_back(HubDecor::MakeHand(hints, "MusicHand",
                                           Spot(Place::Centre(musicSpot.landscape.position + Vec2(110, -30), {60, 60}),
                                                Place::Centre(musicSpot.portrait.position + Vec2(90, -30), {60, 60})))
                            .ref());
    hints.AddComponent<Shell::HandSwitch>([&](Shell::HandSwitch& h) { h.hands = hands; });
    band.AddComponent<Shell::RandomShowCharacter>([&](Shell::RandomShowCharacter& r) {
        r.characters = HubDecor::MakeMascots(band, Spot(Place::At({0, 0.5f}, {40, 0}, {110, 110}), Place::At({1, 0.5f}, {-16, -10}, {90, 90})));
    });
    world.CreateObject("ScreenShot").AddComponent<Shell::ScreenShot>();

    canvas.AddComponent<Vexmoor::VexSelectButton>([&](Vexmoor::VexSelectButton& s) { s.selectedButton = first->gameObject().ref(); });
    Kit::MakeEventSystem(world, &first->gameObject());
}

const SceneRegistration registration("Hub", &BuildHub);

}  // namespace
}  // namespace Scenes
