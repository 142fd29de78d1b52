// Plain chance, for comparison with the fair picker: tries an event of `happenRate` `times`
// times and counts how often it happened.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
class Text;
}

namespace FairRandom {

class RandomTest : public Platform::Component {
    POCKET_COMPONENT(RandomTest)
public:
    float happenRate = 0.15f;
    float value = 0;  // the last number drawn
    int count = 0;    // hits in the last run
    int times = 100;
    Platform::Ref<Platform::Text> resultText;  // optional: shows the last run's line

    // One run; logs "count = <count> in <times> times".
    void Select();

    static void Describe(Platform::ClassBuilder<RandomTest>& b) {
        b.Field("happenRate", &RandomTest::happenRate);
        b.Field("value", &RandomTest::value);
        b.Field("count", &RandomTest::count);
        b.Field("times", &RandomTest::times);
        b.Field("resultText", &RandomTest::resultText);
        b.Op("Select", &RandomTest::Select);
    }
};

}  // namespace FairRandom
