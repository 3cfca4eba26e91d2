#pragma once

#include <string>
#include <vector>

#include "core/services/CurrencyTags.h"
#include "core/services/MyGameData.h"
#include "core/services/Wallet.h"
#include "items/service/MyItemManager.h"
#include "menu/MenuSceneFixture.h"
#include "menu/shop/CashShopControl.h"
#include "platform/data/JsonRecord.h"
#include "platform/data/SaveStore.h"

namespace menu_test {

// The menu with its cash shop, balances set in the wallet and the shop's stored entries at hand.
class ShopTest : public MenuSceneTest {
protected:
    void OpenShopMenu() {
        ReturningProfile();
        OpenMenu();
        shop = CashShopControl::Instance.get();
        ASSERT_NE(shop, nullptr);
        ASSERT_NE(shop->View.get(), nullptr);
    }
    static void SetBalance(ETagMoney money, int value) { Wallet::SetCurrency(CurrencyId(money), value); }
    static int Balance(ETagMoney money) { return Wallet::GetCurrency(CurrencyId(money)); }
    static rs::SaveStore& Store() { return rs::SaveStore::Default(); }
    static std::vector<DailyItemSave> StoredDeals() {
        return rs::JsonRecord::FromJson<std::vector<DailyItemSave>>(Store().GetString(CashShopControl::KeyListDealItem))
            .value_or(std::vector<DailyItemSave>{});
    }
    static void StoreDeals(const std::vector<DailyItemSave>& list) {
        Store().SetString(CashShopControl::KeyListDealItem, CashShopControl::DealsJson(list));
    }
    // Six stored deals: the gem slot, then bundles of resource 0 (slots 1 to 3) and NOMAL items of
    // pool entry 0 (slots 4 and 5) at the given prices.
    static std::vector<DailyItemSave> FixedDeals(int itemPrice = CashShopControl::kNomalItemPrice) {
        std::vector<DailyItemSave> list(6);
        for (int slot = 0; slot < 6; ++slot) {
            DailyItemSave& record = list[static_cast<size_t>(slot)];
            record.itemOrder = slot;
            record.ItemType = slot == 0 ? 0 : slot <= 3 ? 1 : 2;
            record.value = slot == 0 ? 30 : slot <= 3 ? 5 : 1;
            record.PriceNum = slot == 0 ? 0 : slot <= 3 ? CashShopControl::kBundlePrice : itemPrice;
        }
        return list;
    }
    // The records of the owned-item list after the first `from`, as (catalogue index, rarity).
    static std::vector<std::pair<int, int>> ItemsAfter(size_t from) {
        std::vector<std::pair<int, int>> items;
        const std::vector<std::string> list = MyUserData::LoadUserData().ListAllItem;
        for (size_t i = from; i < list.size(); ++i) {
            items.emplace_back(MyItemManager::GetItemParam(list[i], 5, 3), MyItemManager::GetItemParam(list[i], 11, 1));
        }
        return items;
    }
    static size_t ItemCount() { return MyUserData::LoadUserData().ListAllItem.size(); }
    static const MyIten& Entry(int catalogueIndex) {
        return MyGameData::Load()->AllItemData[static_cast<size_t>(catalogueIndex)];
    }
    std::string Message() const { return shop->MessageTxt ? shop->MessageTxt->text : std::string{}; }
    bool MessageShown() const { return shop->MessageWindow && shop->MessageWindow->activeSelf(); }
    void CloseMessage() const {
        if (shop->MessageWindow) {
            shop->MessageWindow->SetActive(false);
        }
    }

    CashShopControl* shop = nullptr;
};

}  // namespace menu_test
