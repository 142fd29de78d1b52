// The loot demo's setting: the test candidates with one picture each, how many loot entries a
// chest gives, and the three panels that show the first three candidates.
#pragma once

#include <vector>

#include "fairrandom/data.h"
#include "fairrandom/lootable.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
class Sprite;
}

namespace Loot {

class Context : public Platform::Component {
    POCKET_COMPONENT(Context)
public:
    std::vector<Platform::Ref<FairRandom::Data>> TestItems;  // at least three
    std::vector<Platform::Sprite*> TestItemsSkins;           // same order as TestItems
    unsigned LootCountMin = 0;
    unsigned LootCountMax = 0;
    Platform::Ref<Lootable> LootableA, LootableB, LootableC;

    // Clears every candidate's adjustment, then UpdateUI; warns of fewer than three candidates
    // or fewer pictures than candidates.
    void Start() override;
    // Shows candidates 0, 1 and 2 on panels A, B and C.
    void UpdateUI();
    // Every candidate back to its base chance, the panels with them.
    void ResetChances();
    // The picture of the last candidate with `data`'s ID; none when no candidate has it.
    Platform::Sprite* GetSpriteForData(const FairRandom::Data* data) const;

    static void Describe(Platform::ClassBuilder<Context>& b) {
        b.Field("TestItems", &Context::TestItems);
        b.Field("TestItemsSkins", &Context::TestItemsSkins);
        b.Field("LootCountMin", &Context::LootCountMin);
        b.Field("LootCountMax", &Context::LootCountMax);
        b.Field("LootableA", &Context::LootableA);
        b.Field("LootableB", &Context::LootableB);
        b.Field("LootableC", &Context::LootableC);
        b.Op("UpdateUI", &Context::UpdateUI);
        b.Op("ResetChances", &Context::ResetChances);
    }
};

}  // namespace Loot
