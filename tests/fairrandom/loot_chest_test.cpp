/*
 * Checks a chest that picks random candidates on a tap, shows the first one's picture and closes
 * after a number of frames, together with the panels that display each candidate's chance and a
 * holder that picks among its children. The fixture creates the picking manager first, and Scene()
 * then wires candidates, pictures and panels into a context for the chest. Most tests adjust these
 * settings before running the first frame, in which the parts set themselves up. Results are read
 * from the pictures, the texts and the log.
 */
#include "fairrandom/loot_chest.h"

#include <gtest/gtest.h>

#include "fairrandom/random_holder.h"
#include "helpers/engine_fixture.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/localization/localization.h"
#include "platform/ui/phrase_label.h"
#include "platform/ui/text.h"

using namespace Platform;
using FairRandom::Data;

namespace {

class LootChestTest : public TestSupport::EngineFixture {
protected:
    LootChestTest() {
        world().CreateObject("Picker").AddComponent<FairRandom::Manager>();
        // All four pictures share one name, so the tests tell them apart by address.
        for (Sprite* s : {&skinA, &skinB, &skinC, &empty}) s->name = "skin";
    }

    Data& Candidate(const char* id, float chances, float divisor, GameObject* parent = nullptr) {
        return world().CreateObject(id, parent).AddComponent<Data>([&](Data& d) {
            d.ID = id;
            d.Chances = chances;
            d.Divisor = divisor;
            d.Increment = 0.5f;
        });
    }
    Image& Picture(const char* name) { return world().CreateObject(name).AddComponent<Image>(); }
    Loot::Lootable& Panel(const char* name) {
        GameObject& o = world().CreateObject(name);
        return o.AddComponent<Loot::Lootable>([&](Loot::Lootable& l) {
            l.Skin = &o.AddComponent<Image>();
            l.Text = &world().CreateObject(std::string(name) + "Text", &o).AddComponent<Text>();
        });
    }
    // Three candidates (A, B, C), their pictures and panels, and a chest over them.
    Loot::LootChest& Scene(float chanceA, unsigned min, unsigned max) {
        context = &world().CreateObject("Context").AddComponent<Loot::Context>([&](Loot::Context& c) {
            // Items and pictures are matched by position: the first picture belongs to A, the
            // second to B, the third to C.
            c.TestItems = {&Candidate("A", chanceA, 1), &Candidate("B", 1, 1), &Candidate("C", 1, 3)};
            c.TestItemsSkins = {&skinA, &skinB, &skinC};
            c.LootCountMin = min;
            c.LootCountMax = max;
            c.LootableA = &Panel("PanelA");
            c.LootableB = &Panel("PanelB");
            c.LootableC = &Panel("PanelC");
        });
        return world().CreateObject("Chest").AddComponent<Loot::LootChest>([&](Loot::LootChest& c) {
            c.Context = context;
            c.EmptyLootSkin = &empty;
            c.SkinClosed = &Picture("Closed");
            c.SkinOpened = &Picture("Opened");
            c.SkinLoot = &Picture("Loot");
        });
    }
    static bool Shown(const Ref<Image>& i) { return i->gameObject().activeSelf(); }
    static std::string PanelText(const Ref<Loot::Lootable>& l) { return l->Text->text; }

    Sprite skinA, skinB, skinC, empty;
    Loot::Context* context = nullptr;
};

TEST_F(LootChestTest, AnOpenedChestShowsTheFirstPictureIgnoresTapsAndClosesAfterItsFrames) {
    // A and B have a chance of 1 over 1 and at least two picks are asked for, so both are expected
    // every time. C, with 1 over 3, may or may not join them, so the test makes no claim about it.
    Loot::LootChest& chest = Scene(1, 2, 3);
    // The first frame hides the opened and loot pictures, leaving the closed chest on show.
    Frames(1);
    EXPECT_FALSE(Shown(chest.SkinOpened));
    EXPECT_FALSE(Shown(chest.SkinLoot));
    chest.gameObject().SendMessage(Name("Tap"));
    EXPECT_TRUE(chest.IsOpen);
    EXPECT_FALSE(Shown(chest.SkinClosed));
    EXPECT_TRUE(Shown(chest.SkinLoot));
    EXPECT_EQ(chest.SkinLoot->sprite, &skinA);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "------------ New Loot ------------"));
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "-> A"));
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "-> B"));

    // Emptied so that the next check proves a tap on an open chest makes no new pick.
    Log::Clear();
    chest.Tap();
    EXPECT_EQ(Log::Lines().size(), 0u);
    // The chest stays open through 59 frames and closes in the 60th. Closing also puts the empty
    // picture back, and the chest can then be opened again.
    Frames(59);
    EXPECT_TRUE(chest.IsOpen);
    Frames(1);
    EXPECT_FALSE(chest.IsOpen);
    EXPECT_TRUE(Shown(chest.SkinClosed));
    EXPECT_EQ(chest.SkinLoot->sprite, &empty);
    chest.Tap();
    EXPECT_TRUE(chest.IsOpen);
}

TEST_F(LootChestTest, AChestThatGivesNothingShowsTheEmptyPicture) {
    // The least count of 0 makes a pick of nothing a valid result, so the chest opens and shows
    // the empty picture instead of failing.
    Loot::LootChest& chest = Scene(-5, 0, 1);
    // B and C have to go, as either could be picked.
    context->TestItems.resize(1);  // only A, which can never be picked
    Frames(1);
    chest.Tap();
    EXPECT_TRUE(chest.IsOpen);
    EXPECT_EQ(chest.SkinLoot->sprite, &empty);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "-> Empty chest"));
}

TEST_F(LootChestTest, AFailedPickLeavesTheChestClosedWithTheError) {
    const struct {
        const char* name;
        float divisorA;
        unsigned min, max;
        const char* error;
    } cases[] = {
        {"zero divisor", 0, 1, 1, "Divisor for item A is invalid"},
        {"least above most", 1, 2, 1, "Cannot pick 2 to 1 entries"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Loot::LootChest& chest = Scene(1, c.min, c.max);
        // Set on the finished candidate, before the first frame and the tap. A divisor of 0, or a
        // least count of 2 with a most of 1, fails the whole pick: the chest stays closed and no
        // loot heading is logged. The two error texts differ, so one case cannot pass on the
        // other's message.
        context->TestItems[0]->Divisor = c.divisorA;
        Frames(1);
        chest.Tap();
        EXPECT_FALSE(chest.IsOpen);
        EXPECT_TRUE(Log::Contains(LogLevel::Error, c.error));
        EXPECT_FALSE(Log::Contains(LogLevel::Info, "New Loot"));
    }
}

TEST_F(LootChestTest, PanelsShowTheChanceCutToTwoDecimalsOverTheDivisorAndFollowPicks) {
    Loot::LootChest& chest = Scene(0.5f, 1, 1);
    // Shown as 0.33, while 0.5 and 1 appear without padding zeros.
    context->TestItems[2]->Chances = 0.3333f;
    Frames(1);
    EXPECT_EQ(PanelText(context->LootableA), "0.5 / 1");
    EXPECT_EQ(PanelText(context->LootableB), "1 / 1");
    EXPECT_EQ(PanelText(context->LootableC), "0.33 / 3");
    EXPECT_EQ(context->LootableA->Skin->sprite, &skinA);
    // A pick lowers the candidate's chance by 1, here from 0.5 to -0.5; negative values are shown
    // as they are. The panel catches up in the next frame.
    context->TestItems[0]->IsPicked();
    Frames(1);
    EXPECT_EQ(PanelText(context->LootableA), "-0.5 / 1");
    // A panel without a candidate shows dashes instead of keeping the old numbers.
    context->LootableA->Data = nullptr;
    Frames(1);
    EXPECT_EQ(PanelText(context->LootableA), "---");
    // Takes effect at once on the candidates themselves, so no frame is needed before reading the
    // increment.
    context->ResetChances();
    EXPECT_FLOAT_EQ(context->TestItems[0]->_currentIncrement, 0);
    (void)chest;
}

TEST_F(LootChestTest, TwoCandidatesWithOneIdShareTheLaterPicture) {
    Scene(1, 1, 1);
    // Pictures are looked up by id and not by object. With C renamed to "A", the later entry wins
    // even when the first item is asked for, and an id outside the list gives null.
    context->TestItems[2]->ID = "A";
    EXPECT_EQ(context->GetSpriteForData(context->TestItems[0].Get()), &skinC);
    Data& stranger = Candidate("Z", 1, 1);
    EXPECT_EQ(context->GetSpriteForData(&stranger), nullptr);
}

TEST_F(LootChestTest, SlipsInTheSettingWarnAndNeverReadOutOfRange) {
    Scene(1, 1, 1);
    // Leaves two items and one picture for three panels. B keeps its item but has no picture, so
    // its sprite stays null; C has no item and shows dashes. Both mismatches are warned about in
    // the first frame.
    context->TestItems.resize(2);
    context->TestItemsSkins.resize(1);
    Frames(1);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "holds 2 test items"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "has 1 pictures for 2 test items"));
    EXPECT_EQ(context->LootableB->Skin->sprite, nullptr);
    EXPECT_EQ(PanelText(context->LootableC), "---");
}

TEST_F(LootChestTest, TheRandomHolderGathersItsChildrenAndPicksOne) {
    GameObject& holder = world().CreateObject("Holder");
    Candidate("Sword", 1, 1, &holder);
    // A child without candidate data still takes a slot, which is why two values are expected with
    // the second one empty.
    world().CreateObject("Bare", &holder);
    Loot::RandomHolder& random = holder.AddComponent<Loot::RandomHolder>();
    Frames(1);
    // An assertion that ends the test, because the next line reads the second element.
    ASSERT_EQ(random.values.size(), 2u);
    EXPECT_FALSE(random.values[1]);
    // The empty slot is passed over with a warning and Sword is still picked. A holder with
    // nothing but empty slots logs an error instead.
    random.Select();
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Sword"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "One ore more items in list are null"));

    GameObject& bare = world().CreateObject("BareHolder");
    world().CreateObject("Nothing", &bare);
    Loot::RandomHolder& none = bare.AddComponent<Loot::RandomHolder>();
    Frames(1);
    none.Select();
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "no candidate can be picked"));
}

TEST_F(LootChestTest, NamesOnScreenFollowTheLanguageWhileTheLogKeepsTheIds) {
    GameObject& o = world().CreateObject("Panel");
    Data& sword = Candidate("Sword", 1, 1);
    Loot::Lootable& panel = o.AddComponent<Loot::Lootable>([&](Loot::Lootable& l) { l.Title = &o.AddComponent<Text>(); });
    panel.UpdateData(&sword, nullptr);
    Loot::LootChest& chest = Scene(1, 1, 1);
    chest.LootList = &world().CreateObject("List").AddComponent<Text>();
    // A single candidate with chance 1 over 1 makes the pick predictable, so the list text can be
    // compared in full.
    context->TestItems = {&Candidate("Gem", 1, 1)};
    GameObject& holder = world().CreateObject("Holder");
    Candidate("Red", 1, 1, &holder);
    Text& picked = world().CreateObject("Picked").AddComponent<Text>();
    // This text gets its phrase label by hand; the test attaches none to the panel's title or the
    // loot list, yet they must translate too.
    PhraseLabel::Attach(picked);
    Loot::RandomHolder& random = holder.AddComponent<Loot::RandomHolder>([&](Loot::RandomHolder& h) { h.resultText = &picked; });
    Frames(1);
    chest.Tap();
    random.Select();
    Frames(1);
    EXPECT_EQ(panel.Title->text, "Sword");
    EXPECT_EQ(chest.LootList->text, "-> Gem");
    EXPECT_EQ(picked.text, "Red");

    // Nothing is tapped or selected again, so the texts already on screen have to change by
    // themselves within one frame.
    Localization::SetCurrentLanguage("Chinese");
    Frames(1);
    EXPECT_EQ(panel.Title->text, "剑");
    EXPECT_EQ(chest.LootList->text, "-> 宝石");
    EXPECT_EQ(picked.text, "红色");
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "-> Gem"));
    // The language is global, so English is put back for the tests that follow.
    Localization::SetCurrentLanguage("English");
}

}  // namespace
