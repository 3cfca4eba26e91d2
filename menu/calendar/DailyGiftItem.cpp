/*
 * Forwards a press on the tile's button to the calendar on parrent, with the tile's number and
 * current state; the tile itself changes nothing and ignores presses without a calendar.
 */
#include "menu/calendar/DailyGiftItem.h"

#include "menu/calendar/DailyRewardControl.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Button.h"

RS_REGISTER_COMPONENT(DailyGiftItem);

void DailyGiftItem::Awake() {
    if (rs::Button* button = gameObject()->GetComponent<rs::Button>()) {
        button->onClick.Add(this, &DailyGiftItem::ItemClick);
    }
}

void DailyGiftItem::ItemClick() {
    if (!parrent) {
        return;
    }
    if (DailyRewardControl* calendar = parrent->GetComponent<DailyRewardControl>()) {
        calendar->ItemClick(IDBtn, BtnStatusID);
    }
}
