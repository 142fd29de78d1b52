// A table of slots addressed by generation-checked handles: the one way the engine keeps things
// that come and go (objects, routines, physics entries, sound voices) without dangling.
//
// Design. `slots_` holds, per slot, its value, its generation and its place in `live_`, the
// dense list of live slot indices (appended on Acquire, swap-removed on Release, so walking it
// visits only live slots). Released slots go on a free list and are handed out again, the most
// recently released first; each release moves the slot's generation on (never to 0), so a
// handle kept from before finds nothing. Index 0 is never handed out: a zero handle is none.
//
// Values stay in place while the table does not grow (a reference into the table survives other
// slots being acquired only when the capacity is reserved). A released slot keeps its value as
// the last user left it, so a user may keep storage for reuse or reset it itself; a new slot's
// value is default-made.
#pragma once

#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

struct SlotHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no slot
    bool valid() const { return generation != 0; }
    friend bool operator==(const SlotHandle&, const SlotHandle&) = default;
};

template <class T>
class SlotTable {
public:
    // New slots start at `firstGeneration` (not 0), so tables may keep their handles apart.
    explicit SlotTable(std::uint32_t firstGeneration = 1) : firstGeneration_(firstGeneration ? firstGeneration : 1) {
        slots_.emplace_back();  // index 0, never live
    }

    // A free slot (the most recently released one first) or a new one; the slot is live.
    SlotHandle Acquire() {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = std::uint32_t(slots_.size());
            slots_.emplace_back();
            slots_.back().generation = firstGeneration_;
        }
        Slot& s = slots_[index];
        s.dense = std::int32_t(live_.size());
        live_.push_back(index);
        return {index, s.generation};
    }

    // Frees a live slot: handles to it go stale and the slot may be handed out again.
    void Release(std::uint32_t index) {
        Slot& s = slots_[index];
        assert(s.dense >= 0 && "releasing a slot that is not live");
        const std::uint32_t last = live_.back();
        live_[std::size_t(s.dense)] = last;
        slots_[last].dense = s.dense;
        live_.pop_back();
        s.dense = -1;
        s.generation = s.generation + 1 ? s.generation + 1 : 1;
        free_.push_back(index);
    }
    void Release(SlotHandle handle) {
        if (Contains(handle)) Release(handle.index);
    }

    // True while `handle` names a live slot.
    bool Contains(SlotHandle handle) const {
        return handle.index < slots_.size() && handle.generation == slots_[handle.index].generation &&
               slots_[handle.index].dense >= 0;
    }
    // The value under `handle`, or nullptr when the handle is none or stale.
    T* Find(SlotHandle handle) { return Contains(handle) ? &slots_[handle.index].value : nullptr; }
    const T* Find(SlotHandle handle) const { return Contains(handle) ? &slots_[handle.index].value : nullptr; }

    // By index, unchecked: for slots the caller knows are live (or walks in index order).
    T& operator[](std::uint32_t index) { return slots_[index].value; }
    const T& operator[](std::uint32_t index) const { return slots_[index].value; }
    bool IsLive(std::uint32_t index) const { return index < slots_.size() && slots_[index].dense >= 0; }
    std::uint32_t GenerationOf(std::uint32_t index) const { return slots_[index].generation; }
    SlotHandle HandleOf(std::uint32_t index) const { return {index, slots_[index].generation}; }

    // The live slots' indices, densely (in no particular order once slots have been released).
    std::span<const std::uint32_t> live() const { return live_; }
    std::size_t size() const { return live_.size(); }
    bool empty() const { return live_.empty(); }
    // One past the highest index ever handed out: walk 1..capacity() for index order.
    std::uint32_t capacity() const { return std::uint32_t(slots_.size()); }
    // Makes room for `count` slots, so references stay put while that many are live.
    void Reserve(std::size_t count) { slots_.reserve(count + 1); }

private:
    struct Slot {
        T value{};
        std::uint32_t generation = 1;
        std::int32_t dense = -1;  // place in live_, -1 while free
    };

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> live_;
    std::uint32_t firstGeneration_;
};

}  // namespace Platform
