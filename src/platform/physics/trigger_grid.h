// The broad phase of the trigger pass: which pairs of volumes have overlapping bounds, among
// pairs that hold at least one trigger.
//
// Design. A uniform grid over the ground plane (x and z: the games play on it, and heights are
// left to the bounds test), rebuilt from scratch each physics step from a dense array of bounds,
// so moving volumes cost nothing to keep up to date. Each volume goes into the one cell that
// holds the low corner of its bounds; cells are at least as wide as the widest volume, so two
// volumes that overlap sit in the same or in neighbouring cells, and each pair of neighbouring
// cells is visited once (a cell looks right, and at the three cells of the row above). Cells are
// numbered straight when the occupied area is compact, else hashed; either way a counting sort
// orders the volumes by cell, with no per-step allocation once the arrays have grown. Volumes
// far wider than the typical one (a floor, a long wall) stay out of the grid; each is tested
// against the volumes of the cells it covers, and against the other large ones. Bounds that are not finite are never reported.
//
// Work per step is linear in the number of volumes at constant density; the order of the pairs
// found depends only on the input arrays. The pair tests do not branch on their answers: a scene
// changes little from one step to the next, so the processor learns a small scene's answers and
// would mispredict a large one's, which then cost several times as much per volume.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/physics/overlap_volume.h"

namespace Platform {

class TriggerGrid {
public:
    using Pair = std::pair<std::uint32_t, std::uint32_t>;  // indices into the arrays, in either order

    // Every pair of volumes with overlapping bounds and trigger[i] || trigger[j], once; the list
    // is the grid's own and holds until the next call.
    std::span<const Pair> FindPairs(const std::vector<Bounds>& bounds, const std::vector<unsigned char>& trigger);

private:
    // A volume of the grid in cell order, with what the pair passes read of it: its bounds, and
    // its index shifted left by one with its trigger flag in the lowest bit, and its bucket
    // (32 bytes).
    struct Member {
        Bounds bounds;
        std::uint32_t tag;
        std::uint32_t bucket;
        std::uint32_t volume() const { return tag >> 1; }
        std::uint32_t trigger() const { return tag & 1; }
    };
    struct Cell {
        std::int32_t x, z;
    };

    static constexpr std::uint32_t kNotInGrid = ~0u;
    enum Place : unsigned char { kLeftOut, kInGrid, kLarge };

    Cell CellOf(const Bounds& b) const;
    std::uint32_t BucketOf(Cell c) const;
    // Room for `more` pairs after the ones found so far.
    void Reserve(std::size_t more) {
        if (found_ + more > pairs_.size()) Grow(more);
    }
    void Grow(std::size_t more);
    void PairDenseCells();
    void PairHashedCells();
    // Pairs `a` with the members [begin, end) that lie in cell `c` (a hashed bucket's run).
    void PairWithRun(const Member& a, Cell c, std::uint32_t begin, std::uint32_t end);
    void PairLarge(const std::vector<Bounds>& bounds, const std::vector<unsigned char>& trigger);
    void Add(std::uint32_t a, std::uint32_t b) {
        Reserve(1);
        pairs_[found_++] = {a, b};
    }

    // This step's grid: cell numbering, size and bucket layout.
    bool dense_ = true;
    Vec3 lo_{0};  // the low corner of cell (0, 0)
    float inverseCell_ = 1;  // cells per unit
    std::int64_t width_ = 1, depth_ = 1;
    std::int64_t stride_ = 3;  // buckets per row of a dense grid: its width and an empty column each side
    std::uint32_t mask_ = 0;
    std::size_t buckets_ = 0;
    std::vector<float> sizes_;           // the sampled widths, for the median
    std::vector<unsigned char> places_;  // per volume
    std::vector<std::uint32_t> buckets_of_;  // per volume: its bucket, or kNotInGrid
    std::vector<Member> sorted_;         // the grid's volumes by bucket, then never-touching padding
    std::uint32_t members_ = 0;          // volumes in sorted_
    std::vector<std::uint32_t> starts_;  // bucket -> first place in sorted_; one more for the end
    std::vector<std::uint32_t> large_;   // volumes outside the grid
    std::vector<Pair> pairs_;            // the answer; only grows, so it is written without checks
    std::size_t found_ = 0;
};

}  // namespace Platform
