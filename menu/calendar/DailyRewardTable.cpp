/*
 * Loads the reward table as an asset and also spells out its fourteen rows in code.
 */
#include "menu/calendar/DailyRewardTable.h"

#include "platform/data/Assets.h"

const DailyRewardTable* DailyRewardTable::Load() {
    return rs::Assets::Load<DailyRewardTable>(kPath);
}

std::vector<DailyRewardClass> DailyRewardTable::CreateListItem() {
    using T = DailyRewardType;
    // Row order is tile order; Equipment must stay at rows 6 and 13.
    return {{100, T::gems},   {400, T::gems},    {10, T::Allres}, {30000, T::Coin}, {3, T::nomalKey},
            {2, T::goldkey},  {1, T::Equipment}, {10, T::Allres}, {400, T::gems},   {600, T::gems},
            {50000, T::Coin}, {5, T::nomalKey},  {3, T::goldkey}, {1, T::Equipment}};
}
