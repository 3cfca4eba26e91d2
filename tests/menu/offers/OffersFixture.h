#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/CurrencyTags.h"
#include "core/services/MyGameData.h"
#include "core/services/Wallet.h"
#include "items/service/MyItemManager.h"
#include "menu/MenuSceneFixture.h"
#include "menu/calendar/ShopMessageWindow.h"
#include "menu/chapters/PopupLevelSelect.h"
#include "platform/store/LocalStoreProvider.h"
#include "platform/store/Store.h"

namespace menu_test {

// The menu with the desktop's store plugged in, the store's notices counted and a stand-in for
// the shop's message window that records what it is asked to show.
class OffersTest : public MenuSceneTest, public ShopMessageWindow {
protected:
    struct OwnedItem {
        int catalogueIndex = 0;
        int level = 0;
        int rarity = 0;
    };

    void SetUp() override {
        MenuSceneTest::SetUp();
        Corvex::HookSlot<ShopMessageWindow>::Install(this);
        rs::Store::PurchaseDone.Add(this, &OffersTest::Noticed);
        StartStore(rs::StoreOutcome::Complete);
    }
    void TearDown() override {
        rs::Store::PurchaseDone.Remove(this, &OffersTest::Noticed);
        Corvex::HookSlot<ShopMessageWindow>::Uninstall(this);
        MenuSceneTest::TearDown();
        rs::Store::SetProvider(nullptr);
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void Noticed(std::string productId) { notices.push_back(productId); }
    void StartStore(rs::StoreOutcome outcome) {
        rs::Store::SetProvider(std::make_unique<rs::LocalStoreProvider>(outcome));
    }
    // A returning player's menu, its first frame run, with the home group found.
    void OpenOffers(const std::function<void(UserData&)>& change = {}) {
        ReturningProfile(change);
        OpenMenu();
        // The shop puts up its own message window when the menu opens; the test reads the messages.
        Corvex::HookSlot<ShopMessageWindow>::Install(this);
        group = rs::FindObjectOfType<PopupLevelSelect>();
        ASSERT_NE(group, nullptr);
    }
    static int Gems() { return Wallet::GetCurrency(CurrencyId(ETagMoney::gems)); }
    static int Coins() { return Wallet::GetCurrency(CurrencyId(ETagMoney::coins)); }
    static std::vector<OwnedItem> OwnedItems() {
        std::vector<OwnedItem> items;
        MyItemManager* manager = MyItemManager::_instance.get();
        if (manager == nullptr) {
            return items;
        }
        for (const std::string& record : manager->LoadListItemString()) {
            manager->CheckItemParam(record);
            items.push_back({manager->keyItemDataID, manager->keyItemLevel, manager->keyItemRality});
        }
        return items;
    }
    static int UniqueIdAt(int catalogueIndex) {
        const MyItemManager* manager = MyItemManager::_instance.get();
        return manager && manager->_MyGameData
                   ? manager->_MyGameData->AllItemData.at(catalogueIndex).ItemUniqueID
                   : -1;
    }

    PopupLevelSelect* group = nullptr;
    std::vector<std::string> messages;
    std::vector<std::string> notices;
};

}  // namespace menu_test
