/*
 * Holds the picture, kind and total of a prize row and builds its label from the total.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/services/GameSkill.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"

// One row of the drop-pin board's prize list: what was won of one kind, summed.
class PlinkoRewardItem : public rs::Component {
    RS_COMPONENT(PlinkoRewardItem, rs::Component)
public:
    rs::Ref<rs::SpriteRenderer> ThumpImage;
    GameSkill _GameSkill;
    int32_t RewardType = 0;
    std::string RewardID;
    // Change it through SetValue, which also rewrites the text; a direct write leaves the old
    // label showing.
    int32_t RewardValue = 0;
    rs::Ref<rs::Text> RewardValueTxt;
    RS_FIELDS(RS_F(ThumpImage), RS_F(_GameSkill), RS_F(RewardType), RS_F(RewardID), RS_F(RewardValue),
              RS_F(RewardValueTxt))

    void SetValue(int32_t value);
    // A value of 50 reads +50.
    std::string ValueLabel() const { return std::string("+").append(std::to_string(RewardValue)); }
};
