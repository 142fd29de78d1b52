// A timed power-up of the coin-chase game: a start and an end message run on the controller's
// object, a length, and an icon whose fill shows the time left.
#pragma once

#include <string>

#include "platform/core/field_traits.h"
#include "platform/core/handle.h"

namespace Pelbrook::Types {

struct Powerup {
    std::string startFunction = "SetScoreMultiplier";  // empty: nothing is sent at the start
    float startParamater = 2;
    float duration = 10;    // authored length; while running, the time left (0: not running)
    float durationMax = 0;  // the authored length, kept at set-up
    std::string endFunction = "SetScoreMultiplier";  // empty: nothing is sent at the end
    float endParamater = 1;
    Platform::ObjectRef icon;  // shown while running; its filled image shows the time left

    void VisitRefs(Platform::RefVisitor& v) { v.Visit(icon); }
    std::string ToString() const;
};

}  // namespace Pelbrook::Types
