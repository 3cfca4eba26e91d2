#pragma once

#include "platform/runtime/Fields.h"

// The value's name is the wallet currency id of the reward.
enum class ERewardChapterType { coins = 0, gems = 1, keynomal = 2, keyvip = 3 };

// One milestone reward of a chapter.
struct RewardChapterInfo {
    RS_RECORD(RewardChapterInfo)
    ERewardChapterType RewardType = ERewardChapterType::coins;
    int RewardValue = 0;
    int ItemRewardID = 0;
    int ResType = 0;
    bool IsCollected = false;
    bool isAvaliable = false;
    RS_FIELDS(RS_F(RewardType), RS_F(RewardValue), RS_F(ItemRewardID), RS_F(ResType), RS_F(IsCollected),
              RS_F(isAvaliable))
};
