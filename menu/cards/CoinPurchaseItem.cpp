/*
 * Connects a coin card's button to a handler that passes the tap to the shop or the store.
 */
#include "menu/cards/CoinPurchaseItem.h"

#include "menu/shop/CashShopControl.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"

RS_REGISTER_COMPONENT(CoinPurchaseItem);

void CoinPurchaseItem::Awake() {
    if (rs::Button* button = GetComponent<rs::Button>()) {
        button->onClick.Add(this, &CoinPurchaseItem::ClickBuyBtn);
    }
}

void CoinPurchaseItem::ClickBuyBtn() {
    CashShopControl* shop = Parrent.get();
    if (shop == nullptr) {
        return;
    }
    // Free is tested before ads, so it wins if both flags are set; a priced card without a product
    // does nothing.
    if (IsFreeItem) {
        shop->FreeCoinsClick(ItemID, OrderID);
    } else if (IsAdsItem) {
        shop->AdsCoinsClick(ItemID, OrderID);
    } else if (!ItemID.empty()) {
        rs::Store::Buy(ItemID);
    }
}
