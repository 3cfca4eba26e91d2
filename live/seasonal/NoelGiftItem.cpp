/*
 * Binds the row's button once and forwards a click, with the row's rung and availability, to the
 * panel that pays.
 */
#include "live/seasonal/NoelGiftItem.h"

#include "live/seasonal/NoelPanelControl.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(NoelGiftItem);

void NoelGiftItem::Start() {
    if (BuyNoelBtn && !bound_) {
        bound_ = true;
        BuyNoelBtn->onClick.Add(this, &NoelGiftItem::BtnClick);
    }
}

void NoelGiftItem::BtnClick() {
    if (Parrent) {
        Parrent->CollectNoelItem(NoelOrderID, IsAvaliable);
    }
}
