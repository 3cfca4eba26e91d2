/*
 * Publishes the latest awakened view in _instance; a destroyed view clears only its own entry.
 */
#include "menu/shop/CashShopView.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(CashShopView);

void CashShopView::Awake() {
    _instance = this;
}

void CashShopView::OnDestroy() {
    if (_instance.get() == this) {
        _instance = nullptr;
    }
}
