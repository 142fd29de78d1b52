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
// The dense pass tests each volume against fixed windows of the members after it in its own and
// the next cell, and in the three cells above; longer runs go on in a loop.
constexpr std::uint32_t kRightSlots = 1, kAboveSlots = 2;
constexpr std::uint32_t kPadding = std::max(kRightSlots, kAboveSlots);  // never-touching members after the last

std::uint32_t Hash(std::int32_t x, std::int32_t z) {
    std::uint64_t h = std::uint64_t(std::uint32_t(x)) * 0x9E3779B97F4A7C15ull;
    h ^= std::uint64_t(std::uint32_t(z)) * 0xC2B2AE3D27D4EB4Full;
    return std::uint32_t(h ^ (h >> 29));
}

// The cell number of a coordinate measured from the grid's origin, in cells (not negative).
std::int32_t CellNumber(float cells) { return std::int32_t(std::min(cells, kCellLimit)); }

float Width(const Bounds& b) { return std::max(b.max.x - b.min.x, b.max.z - b.min.z); }

}  // namespace

TriggerGrid::Cell TriggerGrid::CellOf(const Bounds& b) const {
    return {CellNumber((b.min.x - lo_.x) * inverseCell_), CellNumber((b.min.z - lo_.z) * inverseCell_)};
}

std::uint32_t TriggerGrid::BucketOf(Cell c) const {
    return dense_ ? std::uint32_t(c.x + 1 + c.z * stride_) : Hash(c.x, c.z) & mask_;
}

void TriggerGrid::Grow(std::size_t more) {
    pairs_.resize(std::max<std::size_t>(2 * pairs_.size(), found_ + more + 1024));
}

namespace {

// Tests `a` against the `slots` members from `begin` on and keeps those before `end`: every
// candidate is written and kept only when it counts, so the loop has no branch on the answer.
template <std::uint32_t slots, class Member, class Pair>
std::size_t PairWindow(const Member& a, const Member* members, std::uint32_t begin, std::uint32_t end, Pair* out,
                       std::size_t found) {
    for (std::uint32_t k = 0; k < slots; ++k) {
        const std::uint32_t j = begin + k;
        const Member& b = members[j];
        out[found] = {a.volume(), b.volume()};
        found += ((a.tag | b.tag) & 1) & std::uint32_t(a.bounds.Overlaps(b.bounds)) & std::uint32_t(j < end);
    }
    return found;
}

}  // namespace

// Cells numbered row by row with an empty column on each side and an empty row on top: the cell
// to the right is the next bucket and the three cells above are three consecutive buckets, for
// every cell alike, so the pass walks the members in order and reads each one's two runs from
// the starts. Cells hold few volumes: fixed windows cover nearly every run, and the steps of the
// pass do not depend on the layout (branches the processor could not learn once the grid is
// large).
void TriggerGrid::PairDenseCells() {
    const Member* members = sorted_.data();
    const std::uint32_t* starts = starts_.data();
    const auto stride = std::uint32_t(stride_);
    const auto rest = [this, members](const Member& a, std::uint32_t begin, std::uint32_t end) {
        Reserve(end - begin);
        for (std::uint32_t j = begin; j < end; ++j) {
            const Member& b = members[j];
            pairs_[found_] = {a.volume(), b.volume()};
            found_ += ((a.tag | b.tag) & 1) & std::uint32_t(a.bounds.Overlaps(b.bounds));
        }
    };
    for (std::uint32_t i = 0; i < members_; ++i) {
        const Member a = members[i];
        const std::uint32_t c = a.bucket;
        const std::uint32_t right = starts[c + 2];
        const std::uint32_t aboveBegin = starts[c + stride - 1], aboveEnd = starts[c + stride + 2];
        Reserve(kRightSlots + kAboveSlots);
        found_ = PairWindow<kRightSlots>(a, members, i + 1, right, pairs_.data(), found_);
        found_ = PairWindow<kAboveSlots>(a, members, aboveBegin, aboveEnd, pairs_.data(), found_);
        if (right > i + 1 + kRightSlots) rest(a, i + 1 + kRightSlots, right);
        if (aboveEnd > aboveBegin + kAboveSlots) rest(a, aboveBegin + kAboveSlots, aboveEnd);
    }
}

void TriggerGrid::PairWithRun(const Member& a, Cell c, std::uint32_t begin, std::uint32_t end) {
    Reserve(end - begin);
    for (std::uint32_t j = begin; j < end; ++j) {
        const Member& b = sorted_[j];
        const Cell bc = CellOf(b.bounds);
        pairs_[found_] = {a.volume(), b.volume()};
        found_ += ((a.tag | b.tag) & 1) & std::uint32_t(a.bounds.Overlaps(b.bounds)) & std::uint32_t(bc.x == c.x) &
                  std::uint32_t(bc.z == c.z);
    }
}

// Hashed buckets may mix cells, so each volume looks its neighbours up by cell and keeps only
// the members of that cell.
void TriggerGrid::PairHashedCells() {
    for (std::uint32_t i = 0; i < members_; ++i) {
        const Member& a = sorted_[i];
        const Cell c = CellOf(a.bounds);
        PairWithRun(a, c, i + 1, starts_[a.bucket + 1]);
        for (const Cell next : {Cell{c.x + 1, c.z}, Cell{c.x - 1, c.z + 1}, Cell{c.x, c.z + 1}, Cell{c.x + 1, c.z + 1}}) {
            const std::uint32_t bucket = BucketOf(next);
            PairWithRun(a, next, starts_[bucket], starts_[bucket + 1]);
        }
    }
}

std::span<const TriggerGrid::Pair> TriggerGrid::FindPairs(const std::vector<Bounds>& bounds,
                                                          const std::vector<unsigned char>& trigger) {
    found_ = 0;
    const std::size_t n = bounds.size();
    if (n < 2) return {};

    // The typical width is the median of an even sample of the volumes (all of them when few).
    sizes_.clear();
    const std::size_t stride = std::max<std::size_t>(n / kSampledWidths, 1);
    for (std::size_t v = 0; v < n; v += stride)
        if (bounds[v].Finite()) sizes_.push_back(Width(bounds[v]));
    if (sizes_.empty()) sizes_.push_back(kMinCellSize);
    auto middle = sizes_.begin() + std::ptrdiff_t(sizes_.size() / 2);
    std::nth_element(sizes_.begin(), middle, sizes_.end());
    const float largeWidth = kLargeFactor * std::max(*middle, kMinCellSize);

    // The cell is as wide as the widest volume in the grid, or wider where the volumes are few
    // for their area.
    places_.resize(n);
    large_.clear();
    members_ = 0;
    float cell = kMinCellSize;
    Vec3 lo(INFINITY), hi(-INFINITY);
    std::size_t members = 0;
    for (std::uint32_t v = 0; v < n; ++v) {
        const Bounds& b = bounds[v];
        if (!b.Finite()) {
            places_[v] = kLeftOut;
            continue;
        }
        const float width = Width(b);
        if (width > largeWidth) {
            places_[v] = kLarge;
            large_.push_back(v);
            continue;
        }
        places_[v] = kInGrid;
        cell = std::max(cell, width);
        lo = glm::min(lo, b.min);
        hi = glm::max(hi, b.min);
        ++members;
    }
    if (members > 0) {
        const float area = (hi.x - lo.x) * (hi.z - lo.z);
        cell = std::max(cell, std::sqrt(area / (kCellsPerVolume * float(members))));
        lo_ = lo;
        inverseCell_ = 1 / cell;
        width_ = std::int64_t(CellNumber((hi.x - lo.x) * inverseCell_)) + 1;
        depth_ = std::int64_t(CellNumber((hi.z - lo.z) * inverseCell_)) + 1;
        dense_ = width_ * depth_ <= kDenseCellsPerVolume * std::int64_t(std::max<std::size_t>(members, 16));
        buckets_ = 16;
        if (dense_) {
            stride_ = width_ + 2;
            buckets_ = std::size_t(stride_ * (depth_ + 1));
        } else {
            while (buckets_ < members) buckets_ *= 2;
            mask_ = std::uint32_t(buckets_ - 1);
        }

        // Counting sort by bucket; a hashed bucket may hold several cells. Bucket b is counted in
        // starts_[b + 2]; the running sums then leave its first place in starts_[b + 1], and
        // placing its volumes moves that on to its end, the next bucket's first place. So
        // starts_[b] ends as bucket b's first place, with no pass to shift them back, and the
        // last start is the end of the volumes, which the dense pass may read.
        starts_.assign(buckets_ + 2, 0);
        buckets_of_.resize(n);
        for (std::uint32_t v = 0; v < n; ++v) {
            const std::uint32_t bucket = places_[v] == kInGrid ? BucketOf(CellOf(bounds[v])) : kNotInGrid;
            buckets_of_[v] = bucket;
            starts_[bucket + 2] += bucket != kNotInGrid;  // a volume outside adds nothing, to starts_[1]
        }
        std::uint32_t sum = 0;
        for (std::size_t i = 2; i < starts_.size(); ++i) starts_[i] = sum += starts_[i];
        // Each volume's bounds and flag travel with it, so the pair passes read in order.
        members_ = std::uint32_t(members);
        sorted_.resize(members + kPadding);
        for (std::uint32_t v = 0; v < n; ++v) {
            const std::uint32_t bucket = buckets_of_[v];
            if (bucket == kNotInGrid) continue;
            // Field by field: a record built aside and then copied stalls on its own stores.
            Member& m = sorted_[starts_[bucket + 1]++];
            m.bounds = bounds[v];
            m.tag = v << 1 | (trigger[v] != 0);
            m.bucket = bucket;
        }
        for (std::size_t i = members; i < sorted_.size(); ++i)
            sorted_[i] = {{Vec3(INFINITY), Vec3(-INFINITY)}, 0, std::uint32_t(buckets_)};

        if (dense_)
            PairDenseCells();
        else
            PairHashedCells();
    }

    PairLarge(bounds, trigger);
    return {pairs_.data(), found_};
}

// A volume of the grid that overlaps a large one has its low corner less than one cell before
// the large one's low corner (no volume of the grid is wider than a cell), so only the cells
// under the large volume and one row and column before it hold its partners. They are visited
// directly, unless a hashed grid has more such cells than volumes: then every volume is tested.
void TriggerGrid::PairLarge(const std::vector<Bounds>& bounds, const std::vector<unsigned char>& trigger) {
    for (std::size_t k = 0; k < large_.size(); ++k) {
        const std::uint32_t big = large_[k];
        const Bounds& bb = bounds[big];
        // Two large volumes meet once, from the earlier of them in the list.
        for (std::size_t m = k + 1; m < large_.size(); ++m) {
            const std::uint32_t other = large_[m];
            if ((trigger[big] || trigger[other]) && bb.Overlaps(bounds[other])) Add(big, other);
        }
        if (members_ == 0) continue;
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
            if ((trigger[big] || m.trigger()) && bb.Overlaps(m.bounds)) Add(big, m.volume());
        };
        if (dense_) {
            // One run of sorted_ per row.
            for (std::int64_t z = z0; z <= z1; ++z)
                for (std::uint32_t i = starts_[std::size_t(x0 + 1 + z * stride_)],
                                   end = starts_[std::size_t(x1 + 2 + z * stride_)];
                     i < end; ++i)
                    test(sorted_[i]);
        } else if (std::uint64_t(cells) <= members_) {
            for (std::int64_t z = z0; z <= z1; ++z)
                for (std::int64_t x = x0; x <= x1; ++x) {
                    const Cell cell{std::int32_t(x), std::int32_t(z)};
                    const std::uint32_t bucket = BucketOf(cell);
                    for (std::uint32_t i = starts_[bucket], end = starts_[bucket + 1]; i < end; ++i) {
                        const Cell at = CellOf(sorted_[i].bounds);
                        if (at.x == cell.x && at.z == cell.z) test(sorted_[i]);
                    }
                }
        } else {
            for (std::uint32_t i = 0; i < members_; ++i) test(sorted_[i]);
        }
    }
}

}  // namespace Platform
