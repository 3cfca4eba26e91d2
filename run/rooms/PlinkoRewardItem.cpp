/*
 * Stores a row's total and rewrites its label when the row has one.
 */
#include "run/rooms/PlinkoRewardItem.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(PlinkoRewardItem);

void PlinkoRewardItem::SetValue(int32_t value) {
    RewardValue = value;
    if (RewardValueTxt) {
        RewardValueTxt->text = ValueLabel();
    }
}
