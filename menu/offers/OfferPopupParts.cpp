/*
 * Gives the offer popups null-tolerant helpers for labels, pictures, prices and catalogue items. A
 * part, top bar or gem effect that the scene lacks is skipped, so popups call these without
 * checking first. The class keeps no state of its own.
 */
#include "menu/offers/OfferPopupParts.h"

#include <algorithm>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/MyGameData.h"
#include "menu/calendar/DailyRewardControl.h"
#include "menu/calendar/ShopMessageWindow.h"
#include "menu/offers/OfferIds.h"
#include "menu/topbar/CollectGemFx.h"
#include "menu/topbar/MenuInfoManager.h"
#include "platform/store/Store.h"

void OfferPopupParts::Show(const rs::Ref<rs::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void OfferPopupParts::SetText(const rs::Ref<rs::Text>& label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

void OfferPopupParts::SetPicture(const rs::Ref<rs::UiImage>& image, const std::string& sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}

std::string OfferPopupParts::OfferPrice(const std::string& productId) {
    return rs::Store::Catalogue().PriceText(OfferIds::CategoryBanner, productId);
}

void OfferPopupParts::RefreshTopBar() {
    if (MenuInfoManager* topBar = MenuInfoManager::_instance.get()) {
        topBar->IntitInfo();
    }
}

void OfferPopupParts::PlayGemFx() {
    if (CollectGemFx* fx = CollectGemFx::_instant.get()) {
        fx->ShowGemFx();
    }
}

void OfferPopupParts::ShowMessage(const std::string& text) {
    Corvex::HookSlot<ShopMessageWindow>::Get().ShowMessage(text);
}

// The result points into the catalogue's own list, so it is not the caller's to free and should
// not be kept across a change of that list.
const MyIten* OfferPopupParts::Item(int uniqueId) {
    const MyGameData* data = MyGameData::Load();
    if (data == nullptr) {
        return nullptr;
    }
    // Searches from the back, so when two entries share an ItemUniqueID the later one wins.
    const auto last =
        std::find_if(data->AllItemData.rbegin(), data->AllItemData.rend(),
                     [uniqueId](const MyIten& entry) { return entry.ItemUniqueID == uniqueId; });
    return last == data->AllItemData.rend() ? nullptr : &*last;
}

// An unknown id gives an empty string, which SetPicture passes on to the image as it is.
std::string OfferPopupParts::ItemPicture(int uniqueId) {
    const MyIten* item = Item(uniqueId);
    return item ? DailyRewardControl::ItemPicture(*item) : std::string();
}
