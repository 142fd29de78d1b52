// One kind of lane the controller lays ahead of the character, and one kind of item it may drop
// on a new lane; each weighted by how many entries it gets in the controller's drawing lists.
#pragma once

#include <string>

#include "platform/core/field_traits.h"
#include "platform/core/handle.h"

namespace Dunmarra::Types {

struct Lane {
    Platform::ObjectRef laneObject;  // the lane template copied at each new lane of this kind
    int laneChance = 1;              // entries in the weighted lane list
    float laneWidth = 1;             // distance in x from this lane to the next
    float itemChance = 1;            // chance, 0..1, that a new lane of this kind carries a drop

    void VisitRefs(Platform::RefVisitor& v) { v.Visit(laneObject); }
    std::string ToString() const;
};

struct ObjectDrop {
    Platform::ObjectRef droppedObject;  // the item template
    int dropChance = 1;                 // entries in the weighted drop list

    void VisitRefs(Platform::RefVisitor& v) { v.Visit(droppedObject); }
    std::string ToString() const;
};

}  // namespace Dunmarra::Types
