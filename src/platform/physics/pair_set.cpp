/*
 * Linear probing over a table kept at most half full, so a probe always ends at its key or at an
 * empty slot. Insert notes each slot it fills, which lets Clear zero those alone.
 */
#include "platform/physics/pair_set.h"

namespace Platform {
namespace {
std::size_t Hash(std::uint64_t key) {
    // Folds the high bits down, because Probe's mask keeps only the low ones.
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return std::size_t(key);
}
}  // namespace

std::size_t PairSet::Probe(std::uint64_t key) const {
    const std::size_t mask = table_.size() - 1;
    std::size_t i = Hash(key) & mask;
    while (table_[i] != 0 && table_[i] != key) i = (i + 1) & mask;
    return i;
}

bool PairSet::Contains(std::uint64_t key) const { return !table_.empty() && table_[Probe(key)] == key; }

bool PairSet::Insert(std::uint64_t key) {
    // Grows before probing, since growth moves the slots: with 64 slots and 32 keys, 33 * 2 > 64
    // doubles the table.
    if ((keys_.size() + 1) * 2 > table_.size()) Grow();
    const std::size_t i = Probe(key);
    if (table_[i] == key) return false;
    table_[i] = key;
    used_.push_back(std::uint32_t(i));
    keys_.push_back(key);
    return true;
}

void PairSet::Clear() {
    for (std::uint32_t i : used_) table_[i] = 0;
    used_.clear();
    keys_.clear();
}

void PairSet::Grow() {
    table_.assign(table_.empty() ? 64 : table_.size() * 2, 0);
    used_.clear();
    for (std::uint64_t key : keys_) {
        const std::size_t i = Probe(key);
        table_[i] = key;
        used_.push_back(std::uint32_t(i));
    }
}

}  // namespace Platform
