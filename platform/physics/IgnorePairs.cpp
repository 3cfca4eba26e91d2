/*
 * Holds each ignored pair twice: as an ordered key in a hash set for lookups, and as entries in
 * both serials' partner sets, so that a leaving collider finds its pairs directly. Each change has
 * to update both forms together.
 */
#include "platform/physics/IgnorePairs.h"

#include <functional>

namespace rs {

size_t IgnorePairs::PairHash::operator()(const Pair& pair) const {
    // Serials are small and dense; a multiplicative mix keeps nearby pairs apart.
    const uint64_t mixed = pair.low * 0x9E3779B97F4A7C15ull ^ (pair.high + 0x632BE59BD9B4E019ull);
    return std::hash<uint64_t>{}(mixed);
}

// Makes the order of arguments irrelevant: (7, 3) and (3, 7) both become the key {3, 7}.
IgnorePairs::Pair IgnorePairs::Ordered(uint64_t a, uint64_t b) {
    return a < b ? Pair{a, b} : Pair{b, a};
}

void IgnorePairs::Add(uint64_t a, uint64_t b) {
    if (a == b || !pairs_.insert(Ordered(a, b)).second) {
        return;
    }
    partners_[a].insert(b);
    partners_[b].insert(a);
}

void IgnorePairs::Remove(uint64_t a, uint64_t b) {
    if (pairs_.erase(Ordered(a, b)) == 0) {
        return;
    }
    Unlink(a, b);
    Unlink(b, a);
}

bool IgnorePairs::Contains(uint64_t a, uint64_t b) const {
    return !pairs_.empty() && pairs_.contains(Ordered(a, b));
}

void IgnorePairs::Drop(uint64_t serial) {
    const auto found = partners_.find(serial);
    if (found == partners_.end()) {
        return;
    }
    // Unlink erases only other serials' entries, as Add refuses a serial paired with itself, so
    // found and the set being walked stay valid.
    for (const uint64_t partner : found->second) {
        pairs_.erase(Ordered(serial, partner));
        Unlink(partner, serial);
    }
    partners_.erase(found);
}

size_t IgnorePairs::PartnerCount(uint64_t serial) const {
    const auto found = partners_.find(serial);
    return found == partners_.end() ? 0 : found->second.size();
}

void IgnorePairs::Unlink(uint64_t serial, uint64_t partner) {
    const auto found = partners_.find(serial);
    if (found == partners_.end()) {
        return;
    }
    found->second.erase(partner);
    if (found->second.empty()) {
        partners_.erase(found);
    }
}

}  // namespace rs
