/*
 * Connects a gem card's button to the store purchase of its product.
 */
#include "menu/cards/GemPurchaseItem.h"

#include "menu/shop/CashShopControl.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"

RS_REGISTER_COMPONENT(GemPurchaseItem);

void GemPurchaseItem::Awake() {
    if (rs::Button* button = GetComponent<rs::Button>()) {
        button->onClick.Add(this, &GemPurchaseItem::ClickBuyBtn);
    }
}

void GemPurchaseItem::ClickBuyBtn() {
    // Without a shop or a product id the tap does nothing.
    if (Parrent && !ItemID.empty()) {
        rs::Store::Buy(ItemID);
    }
}
