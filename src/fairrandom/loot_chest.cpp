/*
 * Runs a chest through one open-and-close cycle. A tap draws loot through the shared picker,
 * ChangeChestState swaps the pictures and loads the countdown, and Update counts it down and calls
 * ChangeChestState again to close. The IDs of the last draw are kept as strings apart from the
 * picked entries, so WriteList can rebuild the list in another language without a new draw.
 */
#include "fairrandom/loot_chest.h"

#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Loot {

using namespace Platform;

namespace {
void Show(const Ref<Image>& image, bool shown) {
    if (Image* i = image.Get()) i->gameObject().SetActive(shown);
}
}  // namespace

void LootChest::Start() {
    Show(SkinOpened, IsOpen);
    Show(SkinLoot, IsOpen);
}

void LootChest::Update() {
    // Comes before the IsOpen test, so the list of a closed chest follows the language too.
    if (language_.Changed() && listed_) WriteList();
    if (!IsOpen) return;
    // Decrements before testing: a frameLeft of 60 closes the chest in the 60th Update, and 1 or
    // less closes it in the next.
    if (--frameLeft <= 0) ChangeChestState(false, nullptr);
}

FairRandom::PickResult LootChest::GetLoot() {
    FairRandom::PickResult none;
    Loot::Context* context = Context.Get();
    FairRandom::Manager* picker = FairRandom::Manager::Instance();
    if (!context || !picker) {
        none.error = "LootChest on " + gameObject().name() + (context ? " finds no picker manager" : " has no context");
        return none;
    }
    return picker->PickFair(context->TestItems, context->LootCountMin, context->LootCountMax);
}

void LootChest::Tap() {
    if (IsOpen) return;
    // The pick precedes every change of state, so a failed one leaves pictures, list and countdown
    // as they were.
    const FairRandom::PickResult loot = GetLoot();
    if (!loot.ok()) {
        Log::Error(loot.error);
        return;
    }
    ChangeChestState(true, loot.picked.empty() ? nullptr : loot.picked.front());
    Log::Info("------------ New Loot ------------");
    if (loot.picked.empty()) Log::Info("-> Empty chest");
    lastLoot_.clear();
    for (const FairRandom::Data* entry : loot.picked) {
        Log::Info("-> " + entry->ID);
        lastLoot_.push_back(entry->ID);
    }
    listed_ = true;
    WriteList();
}

void LootChest::WriteList() {
    Text* text = LootList.Get();
    if (!text) return;
    std::string list = lastLoot_.empty() ? Localization::GetText("-> Empty chest") : std::string();
    for (const std::string& id : lastLoot_) list += (list.empty() ? "-> " : "\n-> ") + Localization::GetText(id);
    text->text = std::move(list);
}

void LootChest::ChangeChestState(bool isOpen, const FairRandom::Data* data) {
    IsOpen = isOpen;
    // Also set on closing, without effect: Update stops at a closed chest, and the next opening
    // sets it again.
    frameLeft = FrameBeforeRestore;
    Show(SkinClosed, !isOpen);
    Show(SkinOpened, isOpen);
    Show(SkinLoot, isOpen);
    Loot::Context* context = Context.Get();
    if (Image* loot = SkinLoot.Get())
        loot->sprite = !data ? EmptyLootSkin : (context ? context->GetSpriteForData(data) : nullptr);
}

}  // namespace Loot
