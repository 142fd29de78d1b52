// A timed power-up of the lane game: two start and two end messages run on the controller's
// object, a length, and an icon whose child "FillAmount" shows the time left.
#pragma once

#include <string>

#include "platform/core/field_traits.h"
#include "platform/core/handle.h"

namespace Dunmarra::Types {

struct Powerup {
    std::string startFunctionA = "SetScoreMultiplier";  // empty names are not sent
    float startParamaterA = 2;
    std::string startFunctionB = "SetScoreMultiplier";
    float startParamaterB = 2;
    float duration = 10;    // authored length; while running, the seconds left (0: not running)
    float durationMax = 0;  // the authored length, kept at set-up
    std::string endFunctionA = "SetScoreMultiplier";
    float endParamaterA = 1;
    std::string endFunctionB = "SetScoreMultiplier";
    float endParamaterB = 1;
    Platform::ObjectRef icon;  // shown while running

    void VisitRefs(Platform::RefVisitor& v) { v.Visit(icon); }
    std::string ToString() const;
};

}  // namespace Dunmarra::Types
