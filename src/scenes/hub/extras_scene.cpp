// "Extras": the hub's page for the screens a developer shows rather than a player plays: the loot
// demo and the ads test screen, each on a card with a line saying what it shows. Back, or
// Cancel, returns to the hub; the two screens come back here.
#include "common/load_level.h"
#include "common/select_button.h"
#include "platform/core/scene_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/common/cancel_presses.h"
#include "scenes/common/language_button.h"
#include "scenes/common/menu_screen.h"
#include "scenes/common/transition.h"
#include "scenes/kit/kit.h"

namespace Scenes {
namespace {

using namespace Platform;
using Kit::Phrase;
using Kit::Place;
using Kit::Spot;
namespace Palette = Kit::Palette;
namespace Type = Kit::Type;

struct Extra {
    const char* name;
    const char* title;
    const char* line;
    const char* scene;
};

const Extra kExtras[] = {
    {"LootButton", "LOOT DEMO", "THE FAIR RANDOM PICKER AT WORK", "LootDemo"},
    {"AdsTestButton", "ADS TEST", "EVERY AD PLACEMENT AND THE LOG", "AdsTest"},
};

// A loader on the button that fades to `scene` with the click.
void LoadOnClick(Button& button, const char* scene, GameObject& fade, const MenuAudio::Clips& clips) {
    auto& load = button.gameObject().AddComponent<Vexmoor::VexLoadLevel>([&](Vexmoor::VexLoadLevel& l) {
        l.loadDelay = Transition::kFadeSeconds + 0.1f;
        l.levelName = scene;
        l.transitionEffect = fade.ref();
        l.soundLoad = clips.click;
        l.soundSourceTag = MenuAudio::kMusicTag;
    });
    button.onClick.AddCall(load.gameObject().ref(), Name("LoadLevel"));
}

void BuildExtras(SceneContext& scene) {
    World& world = scene.world;
    const MenuAudio::Clips clips = MenuScreen::Begin(world);
    GameObject& fade = Transition::FadeTemplate(world);

    GameObject& canvas = Kit::MakeCanvas(world, "ExtrasCanvas", 0);
    Kit::MakeBackdrop(canvas);
    Kit::MakeTitleBand(canvas, Phrase("EXTRAS"), Palette::kGold, Phrase("TOOLS FOR THE CURIOUS"));

    Button* first = nullptr;
    int index = 0;
    for (const Extra& extra : kExtras) {
        if (!SceneRegistry::Find(extra.scene)) continue;  // a screen not built into this app
        const float k = float(index++) - 0.5f;
        Button& card = Kit::MakeButton(canvas, extra.name,
                                       Spot(Place::Centre({k * 560, 20}, {500, 240}), Place::Centre({0, 40 - k * 560}, {600, 250})),
                                       "", Palette::kCard);
        GameObject& o = card.gameObject();
        Kit::MakePanel(o, "Stripe", Place::At({0.5f, 1}, {0, -4}, {-1, 12}), Palette::kButton, false);
        Kit::MakeLabel(o, "Title", Place::At({0.5f, 0.62f}, {0, 0}, {-1, 70}), Phrase(extra.title), Type::kHeading, Palette::kGold);
        Text& line = Kit::MakeLabel(o, "Line", Place::At({0.5f, 0.3f}, {0, 0}, {-1, 40}), Phrase(extra.line), Type::kCaption,
                                    Palette::kTextDim);
        line.bestFit = true;
        LoadOnClick(card, extra.scene, fade, clips);
        if (!first) first = &card;
    }

    Button& back = Kit::MakeButton(canvas, "BackButton", Spot(Place::At({0, 0}, {40, 40}, {220, 72}), Place::At({0, 0}, {40, 40}, {240, 84})),
                                   Phrase("BACK"));
    LoadOnClick(back, "Hub", fade, clips);
    canvas.AddComponent<CancelPresses>([&](CancelPresses& c) { c.button = &back; });
    MakeLanguageButton(canvas, Spot(Place::At({1, 0}, {-40, 30}, {92, 92}), Place::At({1, 0}, {-40, 36}, {96, 96})));
    if (!first) first = &back;

    canvas.AddComponent<Vexmoor::VexSelectButton>([&](Vexmoor::VexSelectButton& s) { s.selectedButton = first->gameObject().ref(); });
    Kit::MakeEventSystem(world, &first->gameObject());
}

const SceneRegistration registration("Extras", &BuildExtras);

}  // namespace
}  // namespace Scenes
