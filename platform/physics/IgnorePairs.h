#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace rs {

// The pairs of colliders, by activation serial, that never touch. Adding, asking and removing a
// pair, and dropping every pair of one collider, cost no scan over the pairs or the partners: a
// shot fired into a crowd of shots in flight must stay cheap however many there are.
class IgnorePairs {
public:
    void Add(uint64_t a, uint64_t b);
    void Remove(uint64_t a, uint64_t b);
    bool Contains(uint64_t a, uint64_t b) const;
    // Forgets every pair the collider takes part in.
    void Drop(uint64_t serial);
    size_t PartnerCount(uint64_t serial) const;
    bool empty() const { return pairs_.empty(); }
    size_t size() const { return pairs_.size(); }

private:
    struct Pair {
        uint64_t low;
        uint64_t high;
        bool operator==(const Pair&) const = default;
    };
    struct PairHash {
        size_t operator()(const Pair& pair) const;
    };
    static Pair Ordered(uint64_t a, uint64_t b);
    void Unlink(uint64_t serial, uint64_t partner);

    std::unordered_set<Pair, PairHash> pairs_;
    // Each collider's partners, so one leaving finds its pairs without a search.
    std::unordered_map<uint64_t, std::unordered_set<uint64_t>> partners_;
};

}  // namespace rs
