/*
 * Feeds up to three loot candidates, each with its picture, to the panels. Start clears the
 * candidates' increments and then calls UpdateUI, which finds each picture through
 * GetSpriteForData.
 */
#include "fairrandom/context.h"

#include "platform/core/log.h"

namespace Loot {

using namespace Platform;

void Context::Start() {
    // Both warnings only report; set-up carries on with what is there.
    if (TestItems.size() < 3)
        Log::Warning("Context on " + gameObject().name() + " holds " + std::to_string(TestItems.size()) +
                     " test items; its three panels need three");
    if (TestItemsSkins.size() < TestItems.size())
        Log::Warning("Context on " + gameObject().name() + " has " + std::to_string(TestItemsSkins.size()) +
                     " pictures for " + std::to_string(TestItems.size()) + " test items");
    for (const Ref<FairRandom::Data>& item : TestItems)
        if (FairRandom::Data* data = item.Get()) data->_currentIncrement = 0;
    UpdateUI();
}

void Context::UpdateUI() {
    const Ref<Lootable>* panels[] = {&LootableA, &LootableB, &LootableC};
    for (std::size_t i = 0; i < 3; ++i) {
        Lootable* panel = panels[i]->Get();
        if (!panel) continue;
        // With two candidates, panel C gets null data and a null picture, so UpdateData must
        // accept both.
        FairRandom::Data* data = i < TestItems.size() ? TestItems[i].Get() : nullptr;
        panel->UpdateData(data, GetSpriteForData(data));
    }
}

void Context::ResetChances() {
    for (const Ref<FairRandom::Data>& item : TestItems)
        if (FairRandom::Data* data = item.Get()) data->ResetChances();
}

Sprite* Context::GetSpriteForData(const FairRandom::Data* data) const {
    if (!data) return nullptr;
    std::size_t found = TestItems.size();
    // The loop runs on after a match: if candidates 0 and 2 share an ID, both show picture 2.
    for (std::size_t i = 0; i < TestItems.size(); ++i)
        if (const FairRandom::Data* item = TestItems[i].Get(); item && item->ID == data->ID) found = i;
    // With three candidates and two pictures, the third candidate gets null.
    return found < TestItemsSkins.size() ? TestItemsSkins[found] : nullptr;
}

}  // namespace Loot
