#include "platform/physics/touch_tracker.h"

#include <algorithm>
#include <utility>

#include "platform/core/game_object.h"

namespace Platform {

void TouchTracker::Touch(std::uint32_t idA, GameObject* a, std::uint32_t idB, GameObject* b) {
    if (idB < idA) {
        std::swap(idA, idB);
        std::swap(a, b);
    }
    current_.push_back({(std::uint64_t(idA) << 32) | idB, a, b});
}

void TouchTracker::EndStep(std::vector<Enter>& enters) {
    std::sort(current_.begin(), current_.end(), [](const Record& x, const Record& y) { return x.key < y.key; });
    next_.clear();
    std::size_t before = 0;
    for (std::size_t i = 0; i < current_.size(); ++i) {
        const Record& r = current_[i];
        if (!next_.empty() && next_.back() == r.key) continue;  // found twice in one step
        next_.push_back(r.key);
        while (before < previous_.size() && previous_[before] < r.key) ++before;
        if (before == previous_.size() || previous_[before] != r.key)
            enters.push_back({ObjectRef(r.first), ObjectRef(r.second)});
    }
    std::swap(previous_, next_);
    current_.clear();
}

}  // namespace Platform
