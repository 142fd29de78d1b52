/*
 * Counts the hits of a fixed chance over a run of separate draws, carrying nothing from one to the
 * next, then logs and shows the total.
 */
#include "fairrandom/random_test.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/ui/text.h"

namespace FairRandom {

void RandomTest::Select() {
    count = 0;
    for (int i = 0; i < times; ++i) {
        value = Platform::Random::Value();
        if (value <= happenRate) ++count;
    }
    const std::string line = "count = " + std::to_string(count) + " in " + std::to_string(times) + " times";
    Platform::Log::Info(line);
    if (Platform::Text* text = resultText.Get()) text->text = line;
}

}  // namespace FairRandom
