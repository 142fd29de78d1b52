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
#include "platform/core/scene_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/phrase_label.h"
#include "platform/ui/text.h"
#include "scenes/common/cancel_presses.h"
#include "scenes/common/language_button.h"
#include "scenes/common/menu_audio.h"
#include "scenes/common/menu_screen.h"
#include "scenes/common/transition.h"
#include "scenes/fairrandom/loot_pictures.h"
#include "scenes/kit/kit.h"
#include "shell/screen_shot.h"

namespace Scenes {
namespace {

using namespace Platform;
using Kit::Place;
using LootPictures::Item;

using Kit::Phrase;
using Kit::Spot;
namespace Palette = Kit::Palette;
namespace Type = Kit::Type;

Spot At(Vec2 landscape, Vec2 portrait, Vec2 size, Vec2 portraitSize) {
    return Spot(Place::Centre(landscape, size), Place::Centre(portrait, portraitSize));
}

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

Button& Action(GameObject& canvas, const char* name, const Spot& spot, const char* phrase, ObjectRef target,
               const char* op, AudioClip* click) {
    Button& b = Kit::MakeButton(canvas, name, spot, Phrase(phrase), Palette::kButton, Type::kCaption + 2);
    b.onClick.AddCall(target, Name(op));
    MenuAudio::ClickSound(b, click);
    return b;
}

// A display panel: the picture, the ID, "chance / divisor" and the chance as a bar.
Loot::Lootable& Panel(GameObject& canvas, const char* name, int index) {
    const float k = float(index - 1);
    Image& card = Kit::MakeCard(canvas, name, At({k * 420, 110}, {0, 190 - k * 170}, {380, 170}, {640, 160}), Palette::kCard,
                                Palette::kClear);
    GameObject& o = card.gameObject();
    Image& skin = Kit::MakePanel(o, "Skin", Place::At({0, 0.5f}, {20, 0}, {110, 110}), Color{1, 1, 1, 1}, false);
    skin.preserveAspect = true;
    Text& title = Kit::MakeLabel(o, "Title", Place::At({0, 0.5f}, {150, 45}, {210, 40}), "", Type::kBody + 2, Palette::kGold,
                                 TextAnchor::MiddleLeft);
    Text& chance = Kit::MakeLabel(o, "Chance", Place::At({0, 0.5f}, {150, 2}, {210, 36}), "", Type::kBody, Palette::kText,
                                  TextAnchor::MiddleLeft);
    Kit::MakePanel(o, "BarSlot", Place::At({0, 0.5f}, {150, -40}, {200, 14}), Palette::kSlot, false);
    Image& bar = Kit::MakePanel(o, "Bar", Place::At({0, 0.5f}, {150, -40}, {200, 14}), Palette::kGem, false);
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
    const MenuAudio::Clips clips = MenuScreen::Begin(world);
    GameObject& fade = Transition::FadeTemplate(world);
    world.CreateObject("FairRandomManager").AddComponent<FairRandom::Manager>();

    GameObject& canvas = Kit::MakeCanvas(world, "LootCanvas", 0);
    Kit::MakeBackdrop(canvas);
    Kit::MakeTitleBand(canvas, Phrase("FAIR RANDOM LOOT"), Palette::kGold, Phrase("ITEMS YOU MISS GROW LIKELIER"));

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
    context.LootableA = &Panel(canvas, "PanelA", 0);
    context.LootableB = &Panel(canvas, "PanelB", 1);
    context.LootableC = &Panel(canvas, "PanelC", 2);

    // The chest: a button, so keys and the pad open it too; the loot picture rises above it.
    Button& chestButton =
        Kit::MakeButton(canvas, "Chest", At({-300, -150}, {-170, -190}, {260, 230}, {260, 230}), "", Palette::kCard);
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
    Kit::MakeLabel(canvas, "ChestHint", At({-300, -282}, {-170, -322}, {300, 30}, {300, 30}), Phrase("TAP THE CHEST"),
                   Type::kCaption, Palette::kTextDim);
    Text& list = Kit::MakeLabel(canvas, "LootList", At({-30, -150}, {150, -190}, {240, 200}, {280, 200}), "", Type::kBody - 2,
                                Palette::kText, TextAnchor::MiddleLeft);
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
    Text& testResult = Kit::MakeLabel(canvas, "TestResult", At({470, -130}, {180, -440}, {300, 36}, {320, 36}), "",
                                      Type::kCaption + 2, Palette::kText, TextAnchor::MiddleLeft);
    tester.AddComponent<FairRandom::RandomTest>([&](FairRandom::RandomTest& t) { t.resultText = &testResult; });
    GameObject& holder = world.CreateObject("RandomHolder");
    for (const Candidate& colour : kColours) AddCandidate(world.CreateObject(colour.id, &holder), colour);
    Text& holderResult = Kit::MakeLabel(canvas, "HolderResult", At({470, -210}, {180, -510}, {300, 36}, {320, 36}), "",
                                        Type::kCaption + 2, Palette::kText, TextAnchor::MiddleLeft);
    PhraseLabel::Attach(holderResult);  // the colour picked, in the current language
    holder.AddComponent<Loot::RandomHolder>([&](Loot::RandomHolder& h) { h.resultText = &holderResult; });

    const Vec2 actionSize{260, 62}, portraitActionSize{320, 62};
    Action(canvas, "ResetButton", At({190, -50}, {-170, -370}, actionSize, portraitActionSize), "RESET CHANCES", canvas.ref(),
           "ResetChances", clips.click);
    Action(canvas, "TestButton", At({190, -130}, {-170, -440}, actionSize, portraitActionSize), "PLAIN CHANCE TEST",
           tester.ref(), "Select", clips.click);
    Action(canvas, "HolderButton", At({190, -210}, {-170, -510}, actionSize, portraitActionSize), "HOLDER PICKS ONE",
           holder.ref(), "Select", clips.click);

    // Back to the extras page, and the language: in the title band's corners in landscape, at the foot of
    // a portrait screen (its band is all title).
    Button& back = Kit::MakeButton(canvas, "BackButton", Spot(Place::At({0, 1}, {30, -43}, {170, 64}), Place::At({0, 0}, {30, 24}, {200, 64})),
                                   Phrase("BACK"), Palette::kButton, Type::kBody);
    auto& load = back.gameObject().AddComponent<Vexmoor::VexLoadLevel>([&](Vexmoor::VexLoadLevel& l) {
        l.loadDelay = Transition::kFadeSeconds + 0.1f;
        l.levelName = "Extras";
        l.transitionEffect = fade.ref();
        l.soundLoad = clips.click;
        l.soundSourceTag = MenuAudio::kMusicTag;
    });
    back.onClick.AddCall(load.gameObject().ref(), Name("LoadLevel"));
    canvas.AddComponent<CancelPresses>([&](CancelPresses& c) { c.button = &back; });
    MakeLanguageButton(canvas, Spot(Place::At({1, 1}, {-30, -30}, {90, 90}), Place::At({1, 0}, {-30, 12}, {90, 90})));

    world.CreateObject("ScreenShot").AddComponent<Shell::ScreenShot>();
    Kit::MakeEventSystem(world, &chest);
}

const SceneRegistration registration("LootDemo", &BuildLootDemo);

}  // namespace
}  // namespace Scenes
