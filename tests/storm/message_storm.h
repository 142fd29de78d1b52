// The message storm: a registered scene is run headless while every operation that any of its
// components describes is sent to every object, with every argument kind and its edge values,
// and while the stored settings it reads hold wrong types and values out of range.
//
// One storm of a scene runs in rounds. The first round plays the scene on clean settings and
// records which keys it reads (and as which type). Every later round first writes damaged
// values under those keys, loads the scene afresh, then sends its bursts: on seeded random
// frames every (object, operation) pair of the live scene gets a few arguments, rotating
// through the edge values so that over the rounds each pair meets each kind. Operations that load a
// scene, restart or quit are sent like the rest; the storm simply goes on in whatever scene is
// active and reloads its own at the next round.
//
// A storm fails on a crash or a sanitizer report (the process stops), on an error line in the
// debug log that is not the message layer's own (a required send nobody takes) or a component's
// designed refusal of an argument (an unknown scene or asset name, a fade time out of range), or
// on a world that keeps growing past a fixed bound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

struct StormOptions {
    std::uint64_t seed = 1;
    int rounds = 4;             // the clean round, then rounds with damaged settings
    int framesPerRound = 240;   // frames stepped per round (the shooter's first enemies come after 1 s)
    int burstsPerRound = 8;     // frames of a round on which every operation is sent
    int argumentsPerBurst = 3;  // arguments each (object, operation) pair gets in one burst
    int maxObjects = 20000;   // more live objects than this counts as unbounded growth
};

struct StormResult {
    std::vector<std::string> problems;  // one line each; empty when the storm passed
    long long sends = 0;
    int distinctOperations = 0;  // (class, operation) pairs reached
    int keysDamaged = 0;
};

StormResult RunMessageStorm(const std::string& scene, const StormOptions& options);

// The options, with POCKET_STORM_SEED, POCKET_STORM_ROUNDS and POCKET_STORM_FRAMES from the
// environment taking precedence (the soak script sets them for a longer storm).
StormOptions StormOptionsFromEnvironment(StormOptions defaults);

}  // namespace TestSupport
