#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// One row of a result panel: an icon and an amount. The reward list itself holds plain Reward
// records; each shown row is a copy of the row template.
class RewardItem : public rs::Component {
    RS_COMPONENT(RewardItem, rs::Component)
public:
    enum Kind { kCoins = 0, kExperience = 1, kResource = 2, kNormalKey = 3 };

    struct Reward {
        int ItemType = kCoins;
        int ItemValue = 0;
        int ResType = 0;  // an EtagResource number for a resource row
    };

    int ItemType = kCoins;
    rs::Ref<rs::UiImage> ImageIcon;
    rs::Ref<rs::Text> ItemValuetxt;
    int ItemValue = 0;
    int ResType = 0;
    rs::Ref<rs::UiImage> ItemFrame;
    RS_FIELDS(RS_F(ItemType), RS_F(ImageIcon), RS_F(ItemValuetxt), RS_F(ItemValue), RS_F(ResType),
              RS_F(ItemFrame))

    // Shows a reward with its icon (none keeps the template's picture).
    void Show(const Reward& reward, const rs::Sprite* icon);
};
