#include "platform/physics/touch_tracker.h"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

#include "platform/core/game_object.h"

namespace Platform {

void TouchTracker::Grow() { current_.resize(std::max<std::size_t>(64, 2 * current_.size())); }

// Sorts this step's touches by key. Short lists by comparison; long ones by radix, linear in
// their length: the two ids' significant bits are packed into one number (the lower id's above
// the other's), sorted by one stable counting pass per digit.
void TouchTracker::SortByKey() {
    constexpr std::size_t kRadixFrom = 256;
    constexpr int kDigitBits = 11;
    constexpr std::uint32_t kDigits = 1u << kDigitBits;
    const std::span<Record> touches(current_.data(), count_);
    if (count_ < kRadixFrom) {
        std::sort(touches.begin(), touches.end(), [](const Record& x, const Record& y) { return x.key < y.key; });
        return;
    }
    std::uint64_t used = 0;
    for (const Record& r : touches) used |= r.key;
    const int secondBits = std::bit_width(std::uint32_t(used));
    const int bits = secondBits + std::bit_width(std::uint32_t(used >> 32));
    const auto packed = [secondBits](std::uint64_t key) { return (key >> 32) << secondBits | std::uint32_t(key); };
    counts_.resize(kDigits);
    scratch_.resize(current_.size());
    for (int shift = 0; shift < bits; shift += kDigitBits) {
        std::fill(counts_.begin(), counts_.end(), 0u);
        for (std::size_t i = 0; i < count_; ++i) ++counts_[(packed(current_[i].key) >> shift) & (kDigits - 1)];
        std::uint32_t sum = 0;
        for (std::uint32_t& c : counts_) sum += std::exchange(c, sum);
        for (std::size_t i = 0; i < count_; ++i) {
            const Record& r = current_[i];
            scratch_[counts_[(packed(r.key) >> shift) & (kDigits - 1)]++] = r;
        }
        std::swap(current_, scratch_);
    }
}

void TouchTracker::EndStep(std::vector<Enter>& enters) {
    SortByKey();
    next_.clear();
    std::size_t before = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        const Record& r = current_[i];
        if (!next_.empty() && next_.back() == r.key) continue;  // found twice in one step
        next_.push_back(r.key);
        while (before < previous_.size() && previous_[before] < r.key) ++before;
        if (before == previous_.size() || previous_[before] != r.key)
            enters.push_back({ObjectRef(r.first), ObjectRef(r.second), r.first, r.second});
    }
    std::swap(previous_, next_);
    count_ = 0;
}

}  // namespace Platform
