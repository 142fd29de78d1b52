// A set of collider pairs, each a 64-bit key made of two registration ids (never 0), held in an
// open-addressed table that keeps its memory: inserting, finding and clearing cost about the
// number of pairs in it, and steady play allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace Platform {

class PairSet {
public:
    bool Contains(std::uint64_t key) const;
    // Adds `key`; false if it was there already.
    bool Insert(std::uint64_t key);
    // Empties the set in time proportional to its size.
    void Clear();
    std::size_t size() const { return keys_.size(); }

private:
    std::size_t Probe(std::uint64_t key) const;  // the slot holding `key`, or the empty one where it goes
    void Grow();

    std::vector<std::uint64_t> table_;  // 0 marks an empty slot; the size is a power of two
    std::vector<std::uint32_t> used_;   // slots in use, for Clear and Grow
    std::vector<std::uint64_t> keys_;
};

}  // namespace Platform
