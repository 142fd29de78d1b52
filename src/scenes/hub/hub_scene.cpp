// "Hub": the app's home after the entry screen. One big card per game that exists opens that
// game's menu; the sound switch and quitting sit below. The menu theme starts here and keeps
// playing into the games' menus.
#include "common/load_level.h"
#include "common/select_button.h"
#include "platform/camera/camera.h"
#include "platform/core/scene_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/common/menu_audio.h"
#include "scenes/common/transition.h"
#include "scenes/kit/ui_kit.h"
#include "shell/app_quit.h"
#include "shell/restore_time_scale.h"

namespace Scenes {
namespace {

using namespace Platform;
using Kit::Place;

const Color kInk{0.05f, 0.06f, 0.11f, 1};
const Color kBand{0.1f, 0.12f, 0.22f, 1};
const Color kGold{1.0f, 0.78f, 0.25f, 1};
const Color kPale{0.86f, 0.9f, 1.0f, 1};
const Color kCard{0.14f, 0.2f, 0.3f, 1};
const Color kAccent{0.95f, 0.45f, 0.2f, 1};
const Color kButton{0.18f, 0.22f, 0.32f, 1};

struct GameCard {
    const char* title;
    const char* tagline;
    const char* menuScene;
    Color stripe;
};

// The games that exist; each opens its own menu.
constexpr GameCard kGames[] = {
    {"VEXMOOR ARENA", "HOLD THE CENTRE. CLEAR EVERY ROUND.", "VexMenu", kAccent},
};

Button& MakeGameCard(GameObject& canvas, const GameCard& game, Place place, GameObject& fade,
                     const MenuAudio::Clips& clips) {
    Button& card = Kit::MakeButton(canvas, std::string(game.menuScene) + "Card", place, "", kCard, kPale);
    GameObject& o = card.gameObject();
    // The stripe sits inside the edges, where the focus frame runs.
    Kit::MakePanel(o, "Stripe", Place::At({0.5f, 1}, {0, -4}, {place.size.x - 8, 14}), game.stripe, false);
    Kit::MakeLabel(o, "Title", Place::Centre({0, 60}, {place.size.x - 40, 80}), game.title, 56, kGold);
    Kit::MakeLabel(o, "Tagline", Place::Centre({0, -5}, {place.size.x - 40, 40}), game.tagline, 22, kPale);
    Kit::MakePanel(o, "PlayBadge", Place::Centre({0, -85}, {240, 64}), game.stripe, false);
    Kit::MakeLabel(o, "Play", Place::Centre({0, -85}, {240, 64}), "PLAY", 36, kPale);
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
    camera.AddComponent<Camera>([](Camera& c) { c.backgroundColor = kInk; });
    MenuAudio::MakeMusic(world);
    const MenuAudio::Clips clips = MenuAudio::Sounds();
    GameObject& fade = Transition::FadeTemplate(world);
    GameObject& quitter = world.CreateObject("AppQuit");
    quitter.AddComponent<Shell::AppQuit>();

    GameObject& canvas = Kit::MakeCanvas(world, "HubCanvas", 0);
    Kit::MakePanel(canvas, "Backdrop", Place::Stretch(), kInk, false);
    Kit::MakePanel(canvas, "Band", Place::Band(1, 0, 150), kBand, false);
    Kit::MakeLabel(canvas, "Title", Place::At({0.5f, 1}, {0, -22}, {1200, 80}), "POCKET ARCADE", 68, kGold);
    Kit::MakeLabel(canvas, "Subtitle", Place::At({0.5f, 1}, {0, -100}, {1200, 36}), "CHOOSE A GAME", 26, kPale);

    const float cardWidth = 620, gap = 40;
    const int count = int(std::size(kGames));
    Button* first = nullptr;
    for (int i = 0; i < count; ++i) {
        const float x = (float(i) - float(count - 1) * 0.5f) * (cardWidth + gap);
        Button& card = MakeGameCard(canvas, kGames[i], Place::Centre({x, 10}, {cardWidth, 300}), fade, clips);
        if (!first) first = &card;
    }

    Button& sound = MenuAudio::MakeSoundButton(canvas, Place::At({0, 0}, {40, 40}, {200, 70}), {MenuAudio::kMusicTag});
    MenuAudio::ClickSound(sound, clips.click);
    Button& quit = Kit::MakeButton(canvas, "QuitButton", Place::At({1, 0}, {-40, 40}, {200, 70}), "QUIT", kButton, kPale, 28);
    quit.onClick.AddCall(quitter.ref(), Name("QuitGame"));
    MenuAudio::ClickSound(quit, clips.click);

    canvas.AddComponent<Vexmoor::VexSelectButton>([&](Vexmoor::VexSelectButton& s) { s.selectedButton = first->gameObject().ref(); });
    Kit::MakeEventSystem(world, &first->gameObject());
}

const SceneRegistration registration("Hub", &BuildHub);

}  // namespace
}  // namespace Scenes
