// One entry of a weighted spawn list: a template and how many times it stands in the expanded
// draw list (0: never).
#pragma once

#include <string>

#include "platform/core/field_traits.h"
#include "platform/core/handle.h"

namespace Pelbrook::Types {

struct Spawn {
    Platform::ObjectRef spawnObject;  // the template copied when this entry is drawn
    int spawnChance = 1;              // weight; 0 or less: never drawn

    void VisitRefs(Platform::RefVisitor& v) { v.Visit(spawnObject); }
    std::string ToString() const;
};

}  // namespace Pelbrook::Types
