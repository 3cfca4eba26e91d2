#pragma once

#include <string>
#include <string_view>
#include <vector>

struct MyGameData;

// The rules of merging on owned-item records, apart from any screen: which records may be the
// materials of a base, the merge list's order and height, and what one merge-all does to a list.
class MergeRules {
public:
    static constexpr int kRowHeight = 245;
    static constexpr int kBaseHeight = 1225;
    static constexpr int kMinHeight = 2200;
    static constexpr int kTilesPerRow = 5;
    static constexpr int kPerMergeAll = 3;  // one raised, two consumed

    // What one merge-all does: the records raised one rarity and the records consumed, each
    // rewritten, groups in order and each group in list order.
    struct MergeAllPlan {
        std::vector<std::string> upgraded;
        std::vector<std::string> consumed;
    };

    // Materials a base of this rarity needs: two below EPIC, three from EPIC on.
    static int MaterialsNeeded(int baseRarity);
    // Whether a record may be listed on the merge screen: not consumed and below DIVINE.
    static bool IsListed(std::string_view record);
    // Whether candidate is a material for base (equipped or not: the screen refuses those itself).
    // Two-material merges need the same catalogue item, three-material merges the same item type;
    // both need the same rarity.
    static bool IsMaterialFor(const MyGameData& data, std::string_view base, std::string_view candidate,
                              int materialsNeeded);
    // The merge list's order: by rarity from MYTHIC down, each rarity by catalogue index
    // descending, both with the grid's exchange sort; DIVINE records drop out.
    static std::vector<std::string> MergeOrder(std::vector<std::string> list);
    // The content height for a list: rows of five listed records past the base height.
    static int ContentHeight(const std::vector<std::string>& list);

    // The merge-all group of a free NOMAL or GOOD record ("catalogueIndex_rarity"), empty for
    // a record that takes no part (equipped, consumed, EPIC or above).
    static std::string GroupKey(std::string_view record);
    // Whether some group of free NOMAL or GOOD records holds three.
    static bool IsMergeAllReady(const std::vector<std::string>& list);
    static MergeAllPlan PlanMergeAll(const std::vector<std::string>& list);

private:
    static void ExchangeSort(std::vector<std::string>& list, int start, int width);
};
