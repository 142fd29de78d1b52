#include "platform/physics/trigger_grid.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr float kLargeFactor = 4;          // wider than this many typical volumes: tested directly
constexpr float kMinCellSize = 1e-3f;
constexpr float kCellsPerVolume = 2;       // the grid is no finer than this many cells per volume
constexpr float kCellLimit = 1e9f;         // keeps cell numbers inside 32 bits
constexpr std::int64_t kDenseCellsPerVolume = 4;  // sparser grids are hashed
constexpr std::size_t kSampledWidths = 256;       // for the typical width

std::uint32_t Hash(std::int32_t x, std::int32_t z) {
    std::uint64_t h = std::uint64_t(std::uint32_t(x)) * 0x9E3779B97F4A7C15ull;
    h ^= std::uint64_t(std::uint32_t(z)) * 0xC2B2AE3D27D4EB4Full;
    return std::uint32_t(h ^ (h >> 29));
}

// The cell number of a coordinate measured from the grid's origin, in cells (not negative).
std::int32_t CellNumber(float cells) { return std::int32_t(std::min(cells, kCellLimit)); }

float Width(const Bounds& b) { return std::max(b.max.x - b.min.x, b.max.z - b.min.z); }

}  // namespace

std::uint32_t TriggerGrid::BucketOf(std::int32_t x, std::int32_t z) const {
    return dense_ ? std::uint32_t(x + z * width_) : Hash(x, z) & mask_;
}

void TriggerGrid::PairWithCell(const Member& a, std::int32_t x, std::int32_t z, std::vector<Pair>& pairs) const {
    const std::uint32_t bucket = BucketOf(x, z);
    for (std::uint32_t i = starts_[bucket], end = starts_[bucket + 1]; i < end; ++i) {
        const Member& b = sorted_[i];
        if (b.x != x || b.z != z || !(a.trigger || b.trigger)) continue;
        if (a.bounds.Overlaps(b.bounds)) pairs.push_back(std::minmax(a.volume, b.volume));
    }
}

// Cells numbered row by row: the cell to the right is the next bucket and the three cells above
// are three consecutive buckets, so each cell pairs its volumes with two runs of sorted_.
void TriggerGrid::PairWithRun(std::uint32_t i, std::uint32_t begin, std::uint32_t end, std::vector<Pair>& pairs) const {
    const Member& a = sorted_[i];
    for (std::uint32_t j = begin; j < end; ++j) {
        const Member& b = sorted_[j];
        if ((a.trigger | b.trigger) & a.bounds.Overlaps(b.bounds)) pairs.push_back(std::minmax(a.volume, b.volume));
    }
}

void TriggerGrid::PairDenseCells(std::vector<Pair>& pairs) const {
    const auto width = std::uint32_t(width_);
    // Row by row, so the column is counted rather than divided out.
    for (std::uint32_t c = 0; c < buckets_;) {
        const bool above = c + width < buckets_;
        for (std::uint32_t x = 0; x < width; ++x, ++c) {
            const std::uint32_t begin = starts_[c], end = starts_[c + 1];
            if (begin == end) continue;
            const std::uint32_t right = x + 1 < width ? starts_[c + 2] : end;
            std::uint32_t aboveBegin = 0, aboveEnd = 0;
            if (above) {
                aboveBegin = starts_[x > 0 ? c + width - 1 : c + width];
                aboveEnd = starts_[std::min<std::size_t>(x + 1 < width ? c + width + 2 : c + width + 1, buckets_)];
            }
            for (std::uint32_t i = begin; i < end; ++i) {
                PairWithRun(i, i + 1, right, pairs);
                PairWithRun(i, aboveBegin, aboveEnd, pairs);
            }
        }
    }
}

// Hashed buckets may mix cells, so each volume looks its neighbours up by cell.
void TriggerGrid::PairHashedCells(std::vector<Pair>& pairs) const {
    for (std::uint32_t i = 0; i < sorted_.size(); ++i) {
        const Member& a = sorted_[i];
        const std::uint32_t bucket = BucketOf(a.x, a.z);
        for (std::uint32_t j = i + 1, end = starts_[bucket + 1]; j < end; ++j) {
            const Member& b = sorted_[j];
            if (b.x != a.x || b.z != a.z || !(a.trigger || b.trigger)) continue;
            if (a.bounds.Overlaps(b.bounds)) pairs.push_back(std::minmax(a.volume, b.volume));
        }
        PairWithCell(a, a.x + 1, a.z, pairs);
        PairWithCell(a, a.x - 1, a.z + 1, pairs);
        PairWithCell(a, a.x, a.z + 1, pairs);
        PairWithCell(a, a.x + 1, a.z + 1, pairs);
    }
}

void TriggerGrid::FindPairs(const std::vector<Bounds>& bounds, const std::vector<unsigned char>& trigger,
                            std::vector<Pair>& pairs) {
    const std::size_t n = bounds.size();
    if (n < 2) return;

    // The typical width is the median of an even sample of the volumes (all of them when few).
    sizes_.clear();
    places_.resize(n);
    std::size_t finite = 0;
    const std::size_t stride = std::max<std::size_t>(n / kSampledWidths, 1);
    for (std::uint32_t v = 0; v < n; ++v) {
        places_[v] = bounds[v].Finite() ? kInGrid : kLeftOut;
        if (places_[v] != kInGrid) continue;
        if (finite++ % stride == 0) sizes_.push_back(Width(bounds[v]));
    }
    if (finite < 2) return;
    auto middle = sizes_.begin() + std::ptrdiff_t(sizes_.size() / 2);
    std::nth_element(sizes_.begin(), middle, sizes_.end());
    const float largeWidth = kLargeFactor * std::max(*middle, kMinCellSize);

    // The cell is as wide as the widest volume in the grid, or wider where the volumes are few
    // for their area.
    large_.clear();
    sorted_.clear();
    float cell = kMinCellSize;
    Vec3 lo(INFINITY), hi(-INFINITY);
    std::size_t members = 0;
    for (std::uint32_t v = 0; v < n; ++v) {
        if (places_[v] != kInGrid) continue;
        const Bounds& b = bounds[v];
        const float width = Width(b);
        if (width > largeWidth) {
            places_[v] = kLarge;
            large_.push_back(v);
            continue;
        }
        cell = std::max(cell, width);
        lo = glm::min(lo, b.min);
        hi = glm::max(hi, b.min);
        ++members;
    }
    if (members > 0) {
        const float area = (hi.x - lo.x) * (hi.z - lo.z);
        cell = std::max(cell, std::sqrt(area / (kCellsPerVolume * float(members))));
        const float inverse = 1 / cell;
        lo_ = lo;
        inverseCell_ = inverse;
        width_ = std::int64_t(CellNumber((hi.x - lo.x) * inverse)) + 1;
        depth_ = std::int64_t(CellNumber((hi.z - lo.z) * inverse)) + 1;
        dense_ = width_ * depth_ <= kDenseCellsPerVolume * std::int64_t(std::max<std::size_t>(members, 16));
        buckets_ = 16;
        if (dense_) {
            buckets_ = std::size_t(width_ * depth_);
        } else {
            while (buckets_ < members) buckets_ *= 2;
            mask_ = std::uint32_t(buckets_ - 1);
        }

        refs_.clear();
        for (std::uint32_t v = 0; v < n; ++v) {
            if (places_[v] != kInGrid) continue;
            const Bounds& b = bounds[v];
            refs_.push_back({CellNumber((b.min.x - lo.x) * inverse), CellNumber((b.min.z - lo.z) * inverse), v});
        }
        // Counting sort by bucket; a hashed bucket may hold several cells. Two more starts than
        // buckets let the dense pass read past the last one.
        starts_.assign(buckets_ + 2, 0);
        for (const Ref& r : refs_) ++starts_[BucketOf(r.x, r.z) + 1];
        for (std::size_t i = 1; i <= buckets_; ++i) starts_[i] += starts_[i - 1];
        starts_[buckets_ + 1] = starts_[buckets_];
        // Each volume's bounds and flag travel with it, so the pair passes read in order.
        sorted_.resize(refs_.size());
        for (const Ref& r : refs_) {
            // Field by field: a record built aside and then copied stalls on its own stores.
            Member& m = sorted_[starts_[BucketOf(r.x, r.z)]++];
            m.bounds = bounds[r.volume];
            m.x = r.x;
            m.z = r.z;
            m.volume = r.volume;
            m.trigger = trigger[r.volume];
        }
        // Each start has moved to its bucket's end; shift them back.
        for (std::size_t i = buckets_; i > 0; --i) starts_[i] = starts_[i - 1];
        starts_[0] = 0;

        if (dense_)
            PairDenseCells(pairs);
        else
            PairHashedCells(pairs);
    }

    PairLarge(bounds, trigger, pairs);
}

// A volume of the grid that overlaps a large one has its low corner less than one cell before
// the large one's low corner (no volume of the grid is wider than a cell), so only the cells
// under the large volume and one row and column before it hold its partners. They are visited
// directly, unless a hashed grid has more such cells than volumes: then every volume is tested.
void TriggerGrid::PairLarge(const std::vector<Bounds>& bounds, const std::vector<unsigned char>& trigger,
                            std::vector<Pair>& pairs) const {
    for (std::size_t k = 0; k < large_.size(); ++k) {
        const std::uint32_t big = large_[k];
        const Bounds& bb = bounds[big];
        // Two large volumes meet once, from the earlier of them in the list.
        for (std::size_t m = k + 1; m < large_.size(); ++m) {
            const std::uint32_t other = large_[m];
            if ((trigger[big] || trigger[other]) && bb.Overlaps(bounds[other])) pairs.push_back(std::minmax(big, other));
        }
        if (sorted_.empty()) continue;
        // With a cell of margin on each side against rounding.
        const auto cellOf = [&](float at) {
            return std::int64_t(std::floor(std::clamp(at * inverseCell_, -4.0f, kCellLimit)));
        };
        const std::int64_t x0 = std::max<std::int64_t>(cellOf(bb.min.x - lo_.x) - 2, 0);
        const std::int64_t z0 = std::max<std::int64_t>(cellOf(bb.min.z - lo_.z) - 2, 0);
        const std::int64_t x1 = std::min(cellOf(bb.max.x - lo_.x) + 1, width_ - 1);
        const std::int64_t z1 = std::min(cellOf(bb.max.z - lo_.z) + 1, depth_ - 1);
        if (x1 < x0 || z1 < z0) continue;
        const std::int64_t cells = (x1 - x0 + 1) * (z1 - z0 + 1);
        const auto test = [&](const Member& m) {
            if ((trigger[big] || m.trigger) && bb.Overlaps(m.bounds)) pairs.push_back(std::minmax(big, m.volume));
        };
        if (dense_) {
            // One run of sorted_ per row.
            for (std::int64_t z = z0; z <= z1; ++z)
                for (std::uint32_t i = starts_[std::size_t(x0 + z * width_)], end = starts_[std::size_t(x1 + 1 + z * width_)];
                     i < end; ++i)
                    test(sorted_[i]);
        } else if (std::uint64_t(cells) <= sorted_.size()) {
            for (std::int64_t z = z0; z <= z1; ++z)
                for (std::int64_t x = x0; x <= x1; ++x) {
                    const std::uint32_t bucket = BucketOf(std::int32_t(x), std::int32_t(z));
                    for (std::uint32_t i = starts_[bucket], end = starts_[bucket + 1]; i < end; ++i)
                        if (sorted_[i].x == x && sorted_[i].z == z) test(sorted_[i]);
                }
        } else {
            for (const Member& m : sorted_) test(m);
        }
    }
}

}  // namespace Platform
