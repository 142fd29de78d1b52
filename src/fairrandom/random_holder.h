// Gathers the candidates on its child objects (one Data each, in child order; a child without
// one leaves an empty entry, which the picker skips with its warning) and picks one on command.
#pragma once

#include <vector>

#include "fairrandom/data.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
class Text;
}

namespace Loot {

class RandomHolder : public Platform::Component {
    POCKET_COMPONENT(RandomHolder)
public:
    std::vector<Platform::Ref<FairRandom::Data>> values;
    Platform::Ref<Platform::Text> resultText;  // optional: shows the last pick (with a phrase label, as a phrase)

    // Gathers the candidates.
    void Start() override;
    // Picks one candidate and logs its ID (gathering the candidates first if Start has not run
    // yet); a failed pick writes its error.
    void Select();

    static void Describe(Platform::ClassBuilder<RandomHolder>& b) {
        b.Field("values", &RandomHolder::values);
        b.Field("resultText", &RandomHolder::resultText);
        b.Op("Select", &RandomHolder::Select);
    }

private:
    void Gather();
    bool gathered_ = false;  // the candidates were gathered (at Start, or at a Select before it)
};

}  // namespace Loot
