// Which trigger pairs touch, from one physics step to the next, and which of them began
// touching in this step.
//
// Each pair is keyed by its colliders' two registration ids (the lower one first; ids are never
// reused, so a collider that leaves and rejoins starts its contacts anew). A step's touches are
// collected in any order, then sorted by key; the pairs that began touching are those missing
// from the previous step's sorted list, found by one merge. The enters therefore come in key
// order, the same for the same scene whatever order the touches were found in. The lists keep
// their memory, so steady play allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/handle.h"

namespace Platform {

class GameObject;

class TouchTracker {
public:
    struct Enter {
        ObjectRef first, second;  // the lower-numbered collider's object first
        // Where the two objects were when the pair was found: only asked for from memory ahead
        // of the delivery, never followed.
        const GameObject* firstAt;
        const GameObject* secondAt;
    };

    // Records that the colliders `idA` of `a` and `idB` of `b` touch in this step.
    void Touch(std::uint32_t idA, GameObject* a, std::uint32_t idB, GameObject* b) { TouchIf(true, idA, a, idB, b); }
    // The same when `touching`; written so that the answer costs no branch.
    void TouchIf(bool touching, std::uint32_t idA, GameObject* a, std::uint32_t idB, GameObject* b);
    // Ends the step: appends the pairs that touch now but did not in the step before to `enters`,
    // in key order, and keeps this step's pairs for the next.
    void EndStep(std::vector<Enter>& enters);

    std::size_t touching() const { return previous_.size(); }

private:
    struct Record {
        std::uint64_t key;
        GameObject* first;
        GameObject* second;
    };
    void SortByKey();
    void Grow();

    std::vector<Record> current_;         // this step's touches: the first count_ of them
    std::size_t count_ = 0;
    std::vector<Record> scratch_;         // the radix sort's other half
    std::vector<std::uint32_t> counts_;   // and its digit counts
    std::vector<std::uint64_t> previous_;  // sorted keys of the last step's pairs
    std::vector<std::uint64_t> next_;
};

inline void TouchTracker::TouchIf(bool touching, std::uint32_t idA, GameObject* a, std::uint32_t idB, GameObject* b) {
    if (count_ == current_.size()) Grow();
    // The record is written either way and counted only when the pair touches; the lower id
    // goes first by selection.
    const bool swap = idB < idA;
    Record& r = current_[count_];
    r.key = std::uint64_t(swap ? idB : idA) << 32 | (swap ? idA : idB);
    r.first = swap ? b : a;
    r.second = swap ? a : b;
    count_ += touching;
}

}  // namespace Platform
