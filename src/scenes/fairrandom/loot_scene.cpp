// "LootDemo": the fair random picker at work. Three panels show the first three items with
// their chance over its divisor and the chance as a bar; tapping the chest (or Submit on it)
// opens it for a second with fresh loot, listed under it, and the panels move: items you miss
// grow likelier, items you get grow rarer. Buttons reset the chances, run a plain-chance test
// and let the random holder pick; their results show beside them and in the debug log.
#include <string>

#include "common/load_level.h"
#include "fairrandom/context.h"
#include "fairrandom/loot_chest.h"
#include "fairrandom/manager.h"
#include "fairrandom/random_holder.h"
#include "fairrandom/random_test.h"
#include "platform/camera/camera.h"
#include "platform/core/scene_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/phrase_label.h"
#include "platform/ui/text.h"
#include "scenes/common/cancel_presses.h"
#include "scenes/common/language_button.h"
#include "scenes/common/menu_audio.h"
#include "scenes/common/transition.h"
#include "scenes/fairrandom/loot_pictures.h"
#include "scenes/kit/ui_kit.h"
#include "shell/restore_time_scale.h"

namespace Scenes {
namespace {

using namespace Platform;
using Kit::Place;
using LootPictures::Item;

const Color kBackdrop{0.05f, 0.06f, 0.11f, 1};
const Color kBand{0.1f, 0.12f, 0.22f, 1};
const Color kCard{0.12f, 0.17f, 0.26f, 1};
const Color kButton{0.18f, 0.23f, 0.33f, 1};
const Color kAccent{0.95f, 0.45f, 0.2f, 1};
const Color kText{0.9f, 0.94f, 1, 1};
const Color kTextDim{0.9f, 0.94f, 1, 0.62f};
const Color kGold{1, 0.8f, 0.25f, 1};
const Color kSlot{0.2f, 0.23f, 0.3f, 1};
const Color kGem{0.35f, 0.85f, 1, 1};

struct Candidate {
    const char* id;
    Item picture;
    float chances, divisor, increment;
};

// The chest's items: base chance in units of the divisor, and what a miss adds.
constexpr Candidate kItems[] = {
    {"Sword", Item::Sword, 1, 3, 0.25f},
    {"Shield", Item::Shield, 1, 2, 0.2f},
    {"Gem", Item::Gem, 1, 10, 0.5f},
    {"Potion", Item::Potion, 2, 4, 0.25f},
};
// The holder's candidates, one per child object.
constexpr Candidate kColours[] = {
    {"Red", Item::Gem, 1, 3, 0.3f},
    {"Green", Item::Gem, 1, 3, 0.3f},
    {"Blue", Item::Gem, 1, 3, 0.3f},
};

FairRandom::Data& AddCandidate(GameObject& object, const Candidate& c) {
    return object.AddComponent<FairRandom::Data>([&](FairRandom::Data& d) {
        d.ID = c.id;
        d.Chances = c.chances;
        d.Divisor = c.divisor;
        d.Increment = c.increment;
    });
}

Text& Words(Text& text) {
    PhraseLabel::Attach(text);
    return text;
}

Button& Action(GameObject& canvas, const char* name, const Place& place, const char* phrase, ObjectRef target,
               const char* op, AudioClip* click) {
    Button& b = Kit::MakeButton(canvas, name, place, phrase, kButton, kText, 22);
    Words(*b.gameObject().Find("Label")->GetComponent<Text>());
    b.onClick.AddCall(target, Name(op));
    MenuAudio::ClickSound(b, click);
    return b;
}

// A display panel: the picture, the ID, "chance / divisor" and the chance as a bar.
Loot::Lootable& Panel(GameObject& canvas, const char* name, float x) {
    Image& card = Kit::MakePanel(canvas, name, Place::Centre({x, 110}, {380, 170}), kCard, false);
    GameObject& o = card.gameObject();
    Image& skin = Kit::MakePanel(o, "Skin", Place::At({0, 0.5f}, {20, 0}, {110, 110}), Color{1, 1, 1, 1}, false);
    skin.preserveAspect = true;
    Text& title = Kit::MakeLabel(o, "Title", Place::At({0, 0.5f}, {150, 45}, {210, 40}), "", 28, kGold, TextAnchor::MiddleLeft);
    Text& chance = Kit::MakeLabel(o, "Chance", Place::At({0, 0.5f}, {150, 2}, {210, 36}), "", 26, kText, TextAnchor::MiddleLeft);
    Kit::MakePanel(o, "BarSlot", Place::At({0, 0.5f}, {150, -40}, {200, 14}), kSlot, false);
    Image& bar = Kit::MakePanel(o, "Bar", Place::At({0, 0.5f}, {150, -40}, {200, 14}), kGem, false);
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    return o.AddComponent<Loot::Lootable>([&](Loot::Lootable& l) {
        l.Skin = &skin;
        l.Text = &chance;
        l.Title = &title;
        l.Bar = &bar;
    });
}

void BuildLootDemo(SceneContext& scene) {
    World& world = scene.world;
    world.CreateObject("RestoreTimeScale").AddComponent<Shell::RestoreTimeScale>();
    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(Name("MainCamera"));
    camera.AddComponent<Camera>([](Camera& c) { c.backgroundColor = kBackdrop; });
    MenuAudio::MakeMusic(world);
    const MenuAudio::Clips clips = MenuAudio::Sounds();
    GameObject& fade = Transition::FadeTemplate(world);
    world.CreateObject("FairRandomManager").AddComponent<FairRandom::Manager>();

    GameObject& canvas = Kit::MakeCanvas(world, "LootCanvas", 0);
    Kit::MakePanel(canvas, "Backdrop", Place::Stretch(), kBackdrop, false);
    Kit::MakePanel(canvas, "Band", Place::Band(1, 0, 130), kBand, false);
    Words(Kit::MakeLabel(canvas, "Title", Place::At({0.5f, 1}, {0, -20}, {900, 70}), "FAIR RANDOM LOOT", 56, kGold));
    Words(Kit::MakeLabel(canvas, "Subtitle", Place::At({0.5f, 1}, {0, -88}, {900, 32}), "ITEMS YOU MISS GROW LIKELIER",
                         24, kText));

    // The candidates and their setting.
    GameObject& candidates = world.CreateObject("Candidates");
    Loot::Context& context = canvas.AddComponent<Loot::Context>([&](Loot::Context& c) {
        for (const Candidate& item : kItems) {
            c.TestItems.emplace_back(&AddCandidate(world.CreateObject(item.id, &candidates), item));
            c.TestItemsSkins.push_back(LootPictures::ItemPicture(item.picture));
        }
        c.LootCountMin = 1;
        c.LootCountMax = 2;
    });
    context.LootableA = &Panel(canvas, "PanelA", -420);
    context.LootableB = &Panel(canvas, "PanelB", 0);
    context.LootableC = &Panel(canvas, "PanelC", 420);

    // The chest: a button, so keys and the pad open it too; the loot picture rises above it.
    Button& chestButton = Kit::MakeButton(canvas, "Chest", Place::Centre({-300, -150}, {260, 230}), "", kCard, kText);
    GameObject& chest = chestButton.gameObject();
    const auto picture = [&](const char* name, const Place& place, Sprite* sprite) -> Image& {
        Image& i = Kit::MakePanel(chest, name, place, Color{1, 1, 1, 1}, false);
        i.sprite = sprite;
        i.preserveAspect = true;
        return i;
    };
    Image& closed = picture("Closed", Place::Centre({0, -30}, {190, 150}), LootPictures::ChestClosed());
    Image& opened = picture("Opened", Place::Centre({0, -30}, {190, 150}), LootPictures::ChestOpen());
    Image& loot = picture("Loot", Place::Centre({0, 55}, {100, 100}), LootPictures::EmptyLoot());
    Words(Kit::MakeLabel(canvas, "ChestHint", Place::Centre({-300, -282}, {300, 30}), "TAP THE CHEST", 20, kTextDim));
    Text& list = Kit::MakeLabel(canvas, "LootList", Place::Centre({-30, -150}, {240, 200}), "", 24, kText,
                                TextAnchor::MiddleLeft);
    list.wrap = true;
    Loot::LootChest& lootChest = chest.AddComponent<Loot::LootChest>([&](Loot::LootChest& c) {
        c.Context = &context;
        c.EmptyLootSkin = LootPictures::EmptyLoot();
        c.SkinClosed = &closed;
        c.SkinOpened = &opened;
        c.SkinLoot = &loot;
        c.LootList = &list;
    });
    chestButton.onClick.AddCall(lootChest.gameObject().ref(), Name("Tap"));
    MenuAudio::ClickSound(chestButton, clips.buy);

    // The tests beside: plain chance, and the holder's pick among its children.
    GameObject& tester = world.CreateObject("RandomTest");
    Text& testResult = Kit::MakeLabel(canvas, "TestResult", Place::Centre({470, -130}, {300, 36}), "", 22, kText,
                                      TextAnchor::MiddleLeft);
    tester.AddComponent<FairRandom::RandomTest>([&](FairRandom::RandomTest& t) { t.resultText = &testResult; });
    GameObject& holder = world.CreateObject("RandomHolder");
    for (const Candidate& colour : kColours) AddCandidate(world.CreateObject(colour.id, &holder), colour);
    Text& holderResult = Kit::MakeLabel(canvas, "HolderResult", Place::Centre({470, -210}, {300, 36}), "", 22, kText,
                                        TextAnchor::MiddleLeft);
    holder.AddComponent<Loot::RandomHolder>([&](Loot::RandomHolder& h) { h.resultText = &holderResult; });

    Action(canvas, "ResetButton", Place::Centre({190, -50}, {260, 62}), "RESET CHANCES", canvas.ref(), "ResetChances",
           clips.click);
    Action(canvas, "TestButton", Place::Centre({190, -130}, {260, 62}), "PLAIN CHANCE TEST", tester.ref(), "Select",
           clips.click);
    Action(canvas, "HolderButton", Place::Centre({190, -210}, {260, 62}), "HOLDER PICKS ONE", holder.ref(), "Select",
           clips.click);

    // Back to the hub, and the language, in the title band.
    Button& back = Kit::MakeButton(canvas, "BackButton", Place::At({0, 1}, {30, -33}, {170, 64}), "BACK", kButton, kText, 24);
    Words(*back.gameObject().Find("Label")->GetComponent<Text>());
    auto& load = back.gameObject().AddComponent<Vexmoor::VexLoadLevel>([&](Vexmoor::VexLoadLevel& l) {
        l.loadDelay = Transition::kFadeSeconds + 0.1f;
        l.levelName = "Hub";
        l.transitionEffect = fade.ref();
        l.soundLoad = clips.click;
        l.soundSourceTag = MenuAudio::kMusicTag;
    });
    back.onClick.AddCall(load.gameObject().ref(), Name("LoadLevel"));
    canvas.AddComponent<CancelPresses>([&](CancelPresses& c) { c.button = &back; });
    MakeLanguageButton(canvas, Place::At({1, 1}, {-30, -20}, {90, 90}));

    Kit::MakeEventSystem(world, &chest);
}

const SceneRegistration registration("LootDemo", &BuildLootDemo);

}  // namespace
}  // namespace Scenes
