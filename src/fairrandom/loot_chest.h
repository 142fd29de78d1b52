// A loot chest of the demo. A tap (a click on its button, or a press on its collider) opens a
// closed chest: it asks the picker for loot from its context's candidates, shows the first
// entry's picture (or the empty-chest picture), writes the loot to the log and closes by itself
// FrameBeforeRestore frame steps later. Taps on an open chest are ignored; a failed pick writes
// its error and leaves the chest closed.
#pragma once

#include <string>
#include <vector>

#include "fairrandom/context.h"
#include "fairrandom/manager.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/localization/localization.h"

namespace Platform {
class Image;
class Sprite;
class Text;
}  // namespace Platform

namespace Loot {

class LootChest : public Platform::Component {
    POCKET_COMPONENT(LootChest)
public:
    Platform::Ref<Loot::Context> Context;
    Platform::Sprite* EmptyLootSkin = nullptr;
    Platform::Ref<Platform::Image> SkinClosed;
    Platform::Ref<Platform::Image> SkinOpened;
    Platform::Ref<Platform::Image> SkinLoot;
    int FrameBeforeRestore = 60;
    bool IsOpen = false;
    int frameLeft = 0;
    // Optional: the last loot, one ID a line, each as a phrase (rewritten when the language
    // changes); the log keeps the IDs as they are.
    Platform::Ref<Platform::Text> LootList;

    // Shows the open skins only while open.
    void Start() override;
    // Counts the frames of an open chest down and closes it at 0; rewrites the loot list after a
    // change of language.
    void Update() override;
    void OnPointerDown() override { Tap(); }

    // Opens a closed chest with fresh loot.
    void Tap();
    // PickFair over the context's candidates and counts.
    FairRandom::PickResult GetLoot();
    // Opens or closes the chest, showing `data`'s picture (none: the empty-chest picture).
    void ChangeChestState(bool isOpen, const FairRandom::Data* data);

    static void Describe(Platform::ClassBuilder<LootChest>& b) {
        b.Field("Context", &LootChest::Context);
        b.Field("EmptyLootSkin", &LootChest::EmptyLootSkin);
        b.Field("SkinClosed", &LootChest::SkinClosed);
        b.Field("SkinOpened", &LootChest::SkinOpened);
        b.Field("SkinLoot", &LootChest::SkinLoot);
        b.Field("FrameBeforeRestore", &LootChest::FrameBeforeRestore);
        b.Field("IsOpen", &LootChest::IsOpen);
        b.Field("frameLeft", &LootChest::frameLeft);
        b.Field("LootList", &LootChest::LootList);
        b.Op("Tap", &LootChest::Tap);
    }

private:
    void WriteList();

    std::vector<std::string> lastLoot_;  // the IDs the list shows
    bool listed_ = false;                // a loot has been listed
    Platform::LanguageWatch language_;
};

}  // namespace Loot
