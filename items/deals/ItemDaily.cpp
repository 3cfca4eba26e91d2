/*
 * Connects a daily-deal tile's button to the shop: a tap passes ItemOrder to the ShopCallback
 * hook.
 */
#include "items/deals/ItemDaily.h"

#include "core/framework/hooks/HookSlot.h"
#include "items/service/ShopCallback.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Button.h"

RS_REGISTER_COMPONENT(ItemDaily);

void ItemDaily::Awake() {
    // A tile without a button gets no handler.
    if (rs::Button* button = GetComponent<rs::Button>()) {
        button->onClick.Add(this, &ItemDaily::ItemDailyClick);
    }
}

void ItemDaily::ItemDailyClick() {
    if (!parrent) {
        return;
    }
    Corvex::HookSlot<ShopCallback>::Get().BuyDailyItem(ItemOrder);
}
