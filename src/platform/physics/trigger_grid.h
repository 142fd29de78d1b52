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
// found depends only on the input arrays.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/overlap_volume.h"

namespace Platform {

class TriggerGrid {
public:
    using Pair = std::pair<std::uint32_t, std::uint32_t>;  // indices into the arrays, first < second

    // Appends to `pairs` every pair (i, j) with overlapping bounds and trigger[i] || trigger[j].
    void FindPairs(const std::vector<Bounds>& bounds, const std::vector<unsigned char>& trigger,
                   std::vector<Pair>& pairs);

private:
    struct Ref {
        std::int32_t x, z;  // the cell
        std::uint32_t volume;
    };
    // A volume of the grid in cell order, with what the pair passes read of it.
    struct Member {
        Bounds bounds;
        std::int32_t x, z;
        std::uint32_t volume;
        unsigned char trigger;
    };

    enum Place : unsigned char { kLeftOut, kInGrid, kLarge };

    std::uint32_t BucketOf(std::int32_t x, std::int32_t z) const;
    void PairDenseCells(std::vector<Pair>& pairs) const;
    void PairWithRun(std::uint32_t i, std::uint32_t begin, std::uint32_t end, std::vector<Pair>& pairs) const;
    void PairHashedCells(std::vector<Pair>& pairs) const;
    void PairWithCell(const Member& a, std::int32_t x, std::int32_t z, std::vector<Pair>& pairs) const;
    void PairLarge(const std::vector<Bounds>& bounds, const std::vector<unsigned char>& trigger,
                   std::vector<Pair>& pairs) const;

    // This step's grid: cell numbering, size and bucket layout.
    bool dense_ = true;
    Vec3 lo_{0};  // the low corner of cell (0, 0)
    float inverseCell_ = 1;  // cells per unit
    std::int64_t width_ = 1, depth_ = 1;
    std::uint32_t mask_ = 0;
    std::size_t buckets_ = 0;
    std::vector<float> sizes_;           // the sampled widths, for the median
    std::vector<unsigned char> places_;  // per volume
    std::vector<Ref> refs_;              // one per volume in the grid, in volume order
    std::vector<Member> sorted_;         // the same, by bucket
    std::vector<std::uint32_t> starts_;  // bucket -> first place in sorted_; one more for the end
    std::vector<std::uint32_t> large_;   // volumes outside the grid
};

}  // namespace Platform
