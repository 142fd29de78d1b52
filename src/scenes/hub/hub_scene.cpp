// "Hub": the app's home after the entry screen. One big card per game that exists opens that
// game's menu: side by side in a landscape window, one above the other in a portrait one. The
// sound switch and quitting sit below; Escape asks whether to quit. The menu theme starts here
// and keeps playing into the games' menus.
#include <algorithm>

#include "common/load_level.h"
#include "common/select_button.h"
#include "platform/camera/camera.h"
#include "platform/core/scene_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/common/menu_audio.h"
#include "scenes/common/transition.h"
#include "scenes/kit/kit.h"
#include "shell/app_quit.h"
#include "shell/restore_time_scale.h"

namespace Scenes {
namespace {

using namespace Platform;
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
    Kit::MakeLabel(o, "Title", Place::At({0.5f, 0.78f}, {0, 0}, {-1, 80}), game.title, Type::kTitle - 8, Palette::kGold);
    Kit::MakeLabel(o, "Tagline", Place::At({0.5f, 0.5f}, {0, 0}, {-1, 40}), game.tagline, Type::kBody - 4, Palette::kText);
    Kit::MakePanel(o, "PlayBadge", Place::At({0.5f, 0.22f}, {0, 0}, {240, 64}), game.stripe, false);
    Kit::MakeLabel(o, "Play", Place::At({0.5f, 0.22f}, {0, 0}, {240, 64}), "PLAY", Type::kLarge - 2, Palette::kText);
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

void BuildHub(SceneContext& scene) {
    World& world = scene.world;
    world.CreateObject("RestoreTimeScale").AddComponent<Shell::RestoreTimeScale>();
    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(Name("MainCamera"));
    camera.AddComponent<Camera>([](Camera& c) { c.backgroundColor = Palette::kBackdrop; });
    MenuAudio::MakeMusic(world);
    const MenuAudio::Clips clips = MenuAudio::Sounds();
    GameObject& fade = Transition::FadeTemplate(world);
    GameObject& quitter = world.CreateObject("AppQuit");
    quitter.AddComponent<Shell::AppQuit>();

    GameObject& canvas = Kit::MakeCanvas(world, "HubCanvas", 0);
    Kit::MakeBackdrop(canvas);
    Kit::MakeTitleBand(canvas, "POCKET ARCADE", Palette::kGold, "CHOOSE A GAME");

    const int count = int(std::size(kGames));
    Button* first = nullptr;
    for (int i = 0; i < count; ++i) {
        Button& card = MakeGameCard(canvas, kGames[i], CardSpot(i, count), fade, clips);
        if (!first) first = &card;
    }

    const Spot soundSpot(Place::At({0, 0}, {40, 40}, {220, 72}), Place::At({0, 0}, {40, 60}, {300, 90}));
    Button& sound = MenuAudio::MakeSoundButton(canvas, soundSpot, {MenuAudio::kMusicTag});
    MenuAudio::ClickSound(sound, clips.click);
    Button& quit = Kit::MakeButton(canvas, "QuitButton", Spot(Place::At({1, 0}, {-40, 40}, {220, 72}), Place::At({1, 0}, {-40, 60}, {300, 90})),
                                   "QUIT");
    quit.onClick.AddCall(quitter.ref(), Name("QuitGame"));
    MenuAudio::ClickSound(quit, clips.click);

    // Escape, the pad's B or a phone's back gesture asks before the app closes.
    Kit::Confirm confirm = Kit::MakeConfirm(world, "QuitConfirm", "QUIT POCKET ARCADE?", "QUIT", "STAY");
    confirm.yes->onClick.AddCall(quitter.ref(), Name("QuitGame"));
    Kit::PopupKeys& keys = canvas.AddComponent<Kit::PopupKeys>([&](Kit::PopupKeys& k) {
        k.popup = confirm.popup.canvas->ref();
        k.firstSelected = confirm.no->gameObject().ref();
        k.screen = canvas.ref();
    });
    confirm.no->onClick.AddCall(keys.gameObject().ref(), Name("Close"));
    for (Button* b : {confirm.yes, confirm.no}) MenuAudio::ClickSound(*b, clips.click);

    canvas.AddComponent<Vexmoor::VexSelectButton>([&](Vexmoor::VexSelectButton& s) { s.selectedButton = first->gameObject().ref(); });
    Kit::MakeEventSystem(world, &first->gameObject());
}

const SceneRegistration registration("Hub", &BuildHub);

}  // namespace
}  // namespace Scenes
