#include "items/inventory/SingerItem.h"

#include "core/services/MyEventManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Button.h"

RS_REGISTER_COMPONENT(SingerItem);

void SingerItem::Awake() {
    Instance = this;
    if (rs::Button* button = GetComponent<rs::Button>()) {
        button->onClick.Add(this, &SingerItem::OnClickItem);
    }
}

void SingerItem::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void SingerItem::OnClickItem() {
    if (IsMergeScrene) {
        MyEventManager::OnClickSelectMerge(InventoryID);
    } else {
        MyEventManager::OnClickItemDetail(InventoryID);
    }
}
