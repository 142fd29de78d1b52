// One round of a shooter game: how many enemies it releases, how fast and how often, and the
// boss that may close it.
#pragma once

#include <string>

#include "platform/core/field_traits.h"
#include "platform/core/handle.h"

namespace Vexmoor::Types {

struct Round {
    std::string roundName = "ROUND 1";  // announcement; may hold "ROUND", "FAST", "HORDE" or "FINAL"
    int enemyCount = 10;                // ordinary enemies released, and the kills the round needs
    float enemySpeed = 1;               // walking speed handed to every enemy and the boss
    float spawnDelay = 1;               // seconds between two enemies
    Platform::ObjectRef enemyBoss;      // template of the boss; none: the round has no boss
    float bossDelay = 2;                // seconds between the boss's creation and its appearance

    void VisitRefs(Platform::RefVisitor& v) { v.Visit(enemyBoss); }
    std::string ToString() const;
};

}  // namespace Vexmoor::Types
