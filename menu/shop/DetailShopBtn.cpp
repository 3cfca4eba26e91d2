/*
 * Forwards a tap on the tab's button to its Parrent, with the index and item id that
 * PopupDetailShop::ShowSet last wrote.
 */
#include "menu/shop/DetailShopBtn.h"

#include "menu/shop/PopupDetailShop.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Button.h"

RS_REGISTER_COMPONENT(DetailShopBtn);

void DetailShopBtn::Awake() {
    if (rs::Button* button = GetComponent<rs::Button>()) {
        button->onClick.Add(this, &DetailShopBtn::BtnClick);
    }
}

void DetailShopBtn::BtnClick() {
    if (Parrent) {
        Parrent->BtnClickTab(IDBtn, UnqueID);
    }
}
