/*
 * Decides which owned-item records can be merged, working on the record strings alone and storing
 * nothing. For a manual merge it tests candidates against a base and orders the list. For a
 * merge-all it groups free records by a shared key; the readiness test and the plan read the same
 * groups, so the test is true exactly when the plan has something to do.
 */
#include "items/merge/MergeRules.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "core/services/GetItemValue.h"
#include "core/services/ItemEnums.h"
#include "core/services/MyGameData.h"

namespace {

constexpr int kCatalogueStart = 5;
constexpr int kCatalogueWidth = 3;
constexpr int kRarityStart = 11;
constexpr int kHighestListedRarity = static_cast<int>(EItemRarity::MYTHIC);
constexpr int kHighestMergeAllRarity = static_cast<int>(EItemRarity::GOOD);

// Groups of a merge-all in the order of their first record, each holding list positions.
struct Groups {
    std::vector<std::vector<size_t>> members;
    std::unordered_map<std::string, size_t> byKey;
};

// Keys A, B, A give the position groups [0, 2] and [1]. A new key is mapped to the current group
// count, which is the index its group gets when appended right after, so the two steps must stay
// together.
Groups GroupFreeRecords(const std::vector<std::string>& list) {
    Groups groups;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string key = MergeRules::GroupKey(list[i]);
        if (key.empty()) {
            continue;
        }
        const auto [found, added] = groups.byKey.try_emplace(std::move(key), groups.members.size());
        if (added) {
            groups.members.emplace_back();
        }
        groups.members[found->second].push_back(i);
    }
    return groups;
}

}  // namespace

int MergeRules::MaterialsNeeded(int baseRarity) {
    return baseRarity <= static_cast<int>(EItemRarity::GOOD) ? 2 : 3;
}

bool MergeRules::IsListed(std::string_view record) {
    return !GetItemValue::IsDel(record) && GetItemValue::RarityID(record) <= kHighestListedRarity;
}

// The base itself passes this test too, so the caller has to keep it out of its own materials.
bool MergeRules::IsMaterialFor(const MyGameData& data, std::string_view base, std::string_view candidate,
                               int materialsNeeded) {
    if (GetItemValue::RarityID(base) != GetItemValue::RarityID(candidate)) {
        return false;
    }
    if (materialsNeeded == 2) {
        return GetItemValue::ItemDataID(base) == GetItemValue::ItemDataID(candidate);
    }
    const MyIten* baseItem = GetItemValue::CatalogueItem(&data, base);
    const MyIten* candidateItem = GetItemValue::CatalogueItem(&data, candidate);
    // A record with no catalogue item matches nothing here, not even another such record.
    return baseItem != nullptr && candidateItem != nullptr && baseItem->ItemType == candidateItem->ItemType;
}

// Sorts descending, but equal keys do not keep their order: 1a, 1b, 2 becomes 2, 1b, 1a, because
// the 2 trades places with 1a. Replacing it with a stable sort would change the order of ties.
// Writing d + 1 < size keeps an empty list from wrapping around below zero.
void MergeRules::ExchangeSort(std::vector<std::string>& list, int start, int width) {
    for (size_t d = 0; d + 1 < list.size(); ++d) {
        for (size_t f = d + 1; f < list.size(); ++f) {
            if (GetItemValue::ItemByParam(list[d], start, width) <
                GetItemValue::ItemByParam(list[f], start, width)) {
                std::swap(list[d], list[f]);
            }
        }
    }
}

std::vector<std::string> MergeRules::MergeOrder(std::vector<std::string> list) {
    // The loop below sets the order of the rarities; this pass still matters because its swaps
    // influence how ties within one rarity end up.
    ExchangeSort(list, kRarityStart, 1);
    std::vector<std::string> ordered;
    ordered.reserve(list.size());
    for (int rarity = kHighestListedRarity; rarity >= 0; --rarity) {
        std::vector<std::string> ofRarity;
        for (const std::string& record : list) {
            if (GetItemValue::RarityID(record) == rarity) {
                ofRarity.push_back(record);
            }
        }
        ExchangeSort(ofRarity, kCatalogueStart, kCatalogueWidth);
        ordered.insert(ordered.end(), ofRarity.begin(), ofRarity.end());
    }
    return ordered;
}

int MergeRules::ContentHeight(const std::vector<std::string>& list) {
    const auto listed =
        std::count_if(list.begin(), list.end(), [](const std::string& r) { return IsListed(r); });
    // Only full rows count: 19 listed records give 3 * 245 + 1225 = 1960, raised to 2200, while 20
    // give 4 * 245 + 1225 = 2205.
    return std::max(kMinHeight, static_cast<int>(listed / kTilesPerRow) * kRowHeight + kBaseHeight);
}

std::string MergeRules::GroupKey(std::string_view record) {
    const int rarity = GetItemValue::RarityID(record);
    if (GetItemValue::IsUsed(record) || GetItemValue::IsDel(record) || rarity > kHighestMergeAllRarity) {
        return {};
    }
    return std::to_string(GetItemValue::ItemDataID(record)) + "_" + std::to_string(rarity);
}

bool MergeRules::IsMergeAllReady(const std::vector<std::string>& list) {
    const Groups groups = GroupFreeRecords(list);
    return std::any_of(groups.members.begin(), groups.members.end(),
                       [](const std::vector<size_t>& group) { return group.size() >= kPerMergeAll; });
}

MergeRules::MergeAllPlan MergeRules::PlanMergeAll(const std::vector<std::string>& list) {
    MergeAllPlan plan;
    for (const std::vector<size_t>& group : GroupFreeRecords(list).members) {
        // A group of seven makes two merges: entries 0 and 1 are raised, entries 2 to 5 are
        // consumed and entry 6 is left out of the plan.
        const size_t merges = group.size() / kPerMergeAll;
        for (size_t i = 0; i < merges; ++i) {
            plan.upgraded.push_back(GetItemValue::UpRalityString(list[group[i]]));
        }
        for (size_t i = merges; i < merges * kPerMergeAll; ++i) {
            plan.consumed.push_back(GetItemValue::AddDeleteString(list[group[i]]));
        }
    }
    return plan;
}
