/*
 * Copies one reward record into a result row and shows its amount and icon, skipping any widget
 * the row lacks.
 */
#include "run/results/RewardItem.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(RewardItem);

void RewardItem::Show(const Reward& reward, const rs::Sprite* icon) {
    ItemType = reward.ItemType;
    ItemValue = reward.ItemValue;
    ResType = reward.ResType;
    if (ItemValuetxt) {
        ItemValuetxt->text = std::to_string(ItemValue);
    }
    if (ImageIcon && icon != nullptr) {
        ImageIcon->sprite = icon;
    }
}
