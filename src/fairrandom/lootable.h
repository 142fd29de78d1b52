// One display panel of the loot demo: a candidate's picture, and its current chance over its
// divisor ("0.33 / 3"), "---" without a candidate. The chance is cut to two decimals. The text is
// rebuilt only when the numbers change, so a panel costs a comparison per frame. The title shows
// the candidate's ID as a phrase (its text in the current language, the ID itself without one)
// and is rewritten when the language changes.
#pragma once

#include <string>

#include "fairrandom/data.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/localization/localization.h"

namespace Platform {
class Image;
class Sprite;
class Text;
}  // namespace Platform

namespace Loot {

class Lootable : public Platform::Component {
    POCKET_COMPONENT(Lootable)
public:
    Platform::Ref<FairRandom::Data> Data;
    Platform::Ref<Platform::Image> Skin;  // shows the candidate's picture
    Platform::Ref<Platform::Text> Text;   // shows chance / divisor
    Platform::Ref<Platform::Text> Title;  // optional: the candidate's ID, as a phrase
    Platform::Ref<Platform::Image> Bar;   // optional: the quotient as a fill, 0..1

    // Shows `data` with `sprite`.
    void UpdateData(FairRandom::Data* data, Platform::Sprite* sprite);
    void Update() override;

    // "<chance cut to two decimals> / <divisor>", each in shortest form.
    static std::string ChanceText(const FairRandom::Data& data);

    static void Describe(Platform::ClassBuilder<Lootable>& b) {
        b.Field("Data", &Lootable::Data);
        b.Field("Skin", &Lootable::Skin);
        b.Field("Text", &Lootable::Text);
        b.Field("Title", &Lootable::Title);
        b.Field("Bar", &Lootable::Bar);
    }

private:
    void WriteTitle();

    Platform::LanguageWatch language_;
    const FairRandom::Data* shown_ = nullptr;
    float shownChance_ = 0, shownDivisor_ = 0;
    bool written_ = false;
};

}  // namespace Loot
