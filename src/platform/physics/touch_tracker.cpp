#include "platform/physics/touch_tracker.h"

#include <algorithm>
#include <bit>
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

// Sorts current_ by key. Short lists by comparison; long ones by radix, linear in their length:
// one stable counting pass per digit of the ids' significant bits, the lower id's last.
void TouchTracker::SortByKey() {
    constexpr std::size_t kRadixFrom = 256;
    constexpr int kDigitBits = 11;
    constexpr std::uint32_t kDigits = 1u << kDigitBits;
    if (current_.size() < kRadixFrom) {
        std::sort(current_.begin(), current_.end(), [](const Record& x, const Record& y) { return x.key < y.key; });
        return;
    }
    std::uint64_t used = 0;
    for (const Record& r : current_) used |= r.key;
    counts_.resize(kDigits);
    scratch_.resize(current_.size());
    const auto pass = [&](int shift) {
        std::fill(counts_.begin(), counts_.end(), 0u);
        for (const Record& r : current_) ++counts_[(r.key >> shift) & (kDigits - 1)];
        std::uint32_t sum = 0;
        for (std::uint32_t& c : counts_) sum += std::exchange(c, sum);
        for (const Record& r : current_) scratch_[counts_[(r.key >> shift) & (kDigits - 1)]++] = r;
        std::swap(current_, scratch_);
    };
    const int lowBits = std::bit_width(std::uint32_t(used)), highBits = std::bit_width(std::uint32_t(used >> 32));
    for (int shift = 0; shift < lowBits; shift += kDigitBits) pass(shift);
    for (int shift = 0; shift < highBits; shift += kDigitBits) pass(32 + shift);
}

void TouchTracker::EndStep(std::vector<Enter>& enters) {
    SortByKey();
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
