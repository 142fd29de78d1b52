// The movers workload with nothing but the work itself, as the floor our engine's loop is held
// to: n spheres of radius 0.5 walk straight lines on the 100 x 100 square at 2 units a second,
// turning back at its edges, one step per 1/60 s frame; each step bins them in a grid of unit
// cells (a counting sort), finds the touching pairs in each cell and its forward neighbours, and
// counts the pairs that touch now and did not in the step before (each counts for both movers,
// as the movers' own enter counts do). No objects, components, messages or engine: plain arrays,
// written for speed (a padded grid, candidate tests without a branch on the answer, a hash table
// of the last step's pairs instead of a sort).
//   movers-floor [N] [FRAMES]   (default 2000 600; prints loop seconds and contacts)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr float kHalf = 50, kSpeed = 2, kDt = 1.0f / 60;
constexpr int kCells = 101;  // unit cells over -50..50 in x and z
// The grid's rows have an empty cell on each side and there is an empty row on top, so every
// cell's forward neighbours exist and need no bounds test.
constexpr int kRow = kCells + 2;
constexpr int kGrid = kRow * (kCells + 1);

struct Walker {
    float x, z, dx, dz;
};

int CellOf(float v) { return std::clamp(int(std::floor(v + kHalf)), 0, kCells - 1); }

}  // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 600;
    if (n < 0 || frames < 0) {
        std::fprintf(stderr, "usage: movers-floor [N] [FRAMES]\n");
        return 2;
    }
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> place(-kHalf, kHalf), turn(0, 6.2831853f);
    const auto count = std::size_t(n);
    std::vector<Walker> walkers(count);
    for (Walker& w : walkers) {
        w.x = place(rng);
        w.z = place(rng);
        const float a = turn(rng);
        w.dx = std::cos(a);
        w.dz = std::sin(a);
    }
    std::vector<std::uint32_t> start(kGrid + 1), fill(kGrid), cellOf(count), order(count), sortedCell(count);
    std::vector<float> sx(count), sz(count);
    std::vector<std::uint64_t> pairs, table, lastTable(64, 0);
    long long contacts = 0;

    const auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        for (Walker& w : walkers) {
            float x = w.x + w.dx * (kSpeed * kDt), z = w.z + w.dz * (kSpeed * kDt);
            if (x < -kHalf || x > kHalf || z < -kHalf || z > kHalf) {
                w.dx = -w.dx;
                w.dz = -w.dz;
                x = std::clamp(x, -kHalf, kHalf);
                z = std::clamp(z, -kHalf, kHalf);
            }
            w.x = x;
            w.z = z;
        }
        // Bin: count per cell, running starts, then place each walker's index, cell and position.
        std::fill(start.begin(), start.end(), 0u);
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            cellOf[i] = std::uint32_t(CellOf(walkers[i].z) * kRow + CellOf(walkers[i].x) + 1);
            ++start[cellOf[i] + 1];
        }
        for (std::size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
        std::copy(start.begin(), start.end() - 1, fill.begin());
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            const std::uint32_t at = fill[cellOf[i]]++;
            order[at] = std::uint32_t(i);
            sortedCell[at] = cellOf[i];
            sx[at] = walkers[i].x;
            sz[at] = walkers[i].z;
        }
        // Pairs: each walker against those after it in its own cell and those in its right,
        // upper-left, upper and upper-right cells.
        // The test writes every candidate and keeps it only when the two touch, so the loop does
        // not branch on the answer.
        pairs.resize(count * 8 + 64);
        std::size_t found = 0;
        auto test = [&](std::uint32_t a, std::uint32_t b) {
            const float ddx = sx[a] - sx[b], ddz = sz[a] - sz[b];
            const std::uint32_t i = std::min(order[a], order[b]), j = std::max(order[a], order[b]);
            pairs[found] = std::uint64_t(i) << 32 | j;
            found += ddx * ddx + ddz * ddz < 1.0f;
        };
        for (std::uint32_t a = 0; a < count; ++a) {
            if (found + 64 > pairs.size()) pairs.resize(pairs.size() * 2);
            const std::uint32_t c = sortedCell[a];
            for (std::uint32_t b = a + 1; b < start[c + 2]; ++b) test(a, b);  // own cell and the right one
            for (std::uint32_t b = start[c + kRow - 1]; b < start[c + kRow + 2]; ++b) test(a, b);  // the three above
        }
        pairs.resize(found);
        // Enters: the pairs of this step not in the last one, looked up in an open-addressed table
        // of the last step's pairs (a key is never 0: the higher index of a pair is at least 1).
        std::size_t size = 64;
        while (size < found * 2) size *= 2;
        table.assign(size, 0);
        for (std::uint64_t p : pairs) {
            std::size_t h = std::size_t((p * 0x9E3779B97F4A7C15ull) >> 40) & (size - 1);
            while (table[h] != 0) h = (h + 1) & (size - 1);
            table[h] = p;
            const std::size_t mask = lastTable.size() - 1;
            std::size_t g = std::size_t((p * 0x9E3779B97F4A7C15ull) >> 40) & mask;
            while (lastTable[g] != 0 && lastTable[g] != p) g = (g + 1) & mask;
            if (lastTable[g] != p) contacts += 2;
        }
        std::swap(table, lastTable);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("floor N=%d frames=%d loop_s=%.4f contacts=%lld\n", n, frames, seconds, contacts);
    return 0;
}
