/*
 * Shows one candidate's picture, title, chance and fill bar, skipping widgets that are not set.
 * UpdateData swaps the candidate and writes picture and title at once. The chance text and bar
 * follow at the next Update, which compares the candidate and its numbers with those last shown.
 */
#include "fairrandom/lootable.h"

#include <cmath>

#include "platform/core/std_compat.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Loot {

using namespace Platform;

namespace {
// The shortest text that reads back as the same float: 0.33, -0.5, 3.
std::string Shortest(float v) {
    char buf[32];
    // to_chars writes no terminating zero, so the returned end marks the length.
    const auto end = Platform::StdCompat::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}
}  // namespace

// Floor cuts downward: 0.339 becomes 33.9, then 33, then 0.33.
std::string Lootable::ChanceText(const FairRandom::Data& data) {
    // In single precision, as the chance itself is held.
    const float cut = std::floor(data.CurrentChances() * 100.0f) / 100.0f;
    return Shortest(cut) + " / " + Shortest(data.Divisor);
}

void Lootable::UpdateData(FairRandom::Data* data, Sprite* sprite) {
    Data = data;
    if (Image* skin = Skin.Get()) skin->sprite = sprite;
    WriteTitle();
}

void Lootable::WriteTitle() {
    const FairRandom::Data* data = Data.Get();
    if (Platform::Text* title = Title.Get()) title->text = data ? Localization::GetText(data->ID) : std::string();
}

void Lootable::Update() {
    if (language_.Changed()) WriteTitle();
    const FairRandom::Data* data = Data.Get();
    const float chance = data ? data->CurrentChances() : 0, divisor = data ? data->Divisor : 0;
    // An empty panel equals the initial shown values, so written_ forces the first write.
    if (written_ && data == shown_ && chance == shownChance_ && divisor == shownDivisor_) return;
    written_ = true;
    shown_ = data;
    shownChance_ = chance;
    shownDivisor_ = divisor;
    if (Platform::Text* text = Text.Get()) text->text = data ? ChanceText(*data) : "---";
    // A divisor that fails validation leaves the bar empty.
    if (Image* bar = Bar.Get())
        bar->SetFillAmount(data && FairRandom::Data::ValidateDivisor(*data).empty() ? data->GetQuotient() : 0);
}

}  // namespace Loot
