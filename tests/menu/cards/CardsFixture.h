#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menu/shell/NavMenuControl.h"
#include "menu/shop/ShopFixture.h"
#include "platform/data/Assets.h"
#include "platform/store/LocalStoreProvider.h"
#include "platform/store/Store.h"
#include "platform/store/StoreCatalogue.h"
#include "platform/ui/ScrollRect.h"

namespace menu_test {

// The shop tab scrolled until the element lies wholly inside its viewport; false when no position
// shows it. Frames is the fixture's frame step.
template <class Frames>
bool ScrollShopTo(const NavMenuControl& nav, const rs::Component& element, Frames frames) {
    rs::ScrollRect* scroll = nav._Scroll.get();
    if (scroll == nullptr) {
        return false;
    }
    const auto view = scroll->GetComponent<rs::RectTransform>()->ScreenCorners();
    for (int step = 20; step >= 0; --step) {
        scroll->SetVerticalNormalizedPosition(static_cast<float>(step) / 20.0f);
        frames();
        const auto corners = element.GetComponent<rs::RectTransform>()->ScreenCorners();
        const glm::vec2 low = glm::min(view[0], view[2]);
        const glm::vec2 high = glm::max(view[0], view[2]);
        if (glm::all(glm::greaterThanEqual(glm::min(corners[0], corners[2]), low)) &&
            glm::all(glm::lessThanEqual(glm::max(corners[0], corners[2]), high))) {
            return true;
        }
    }
    return false;
}

// The shipped store catalogue changed for one test and put back after it.
class CatalogueOverride {
public:
    CatalogueOverride() : catalogue_(rs::Assets::Load<rs::StoreCatalogue>(rs::StoreCatalogue::kPath)) {
        if (catalogue_ != nullptr) {
            shipped_ = catalogue_->Products;
        }
    }
    ~CatalogueOverride() {
        if (catalogue_ != nullptr) {
            catalogue_->Products = shipped_;
        }
    }
    CatalogueOverride(const CatalogueOverride&) = delete;
    CatalogueOverride& operator=(const CatalogueOverride&) = delete;

    // The category's products replaced by these, the others kept in place.
    void Replace(const std::string& category, const std::vector<rs::StoreProduct>& products) {
        std::vector<rs::StoreProduct> kept;
        for (const rs::StoreProduct& product : catalogue_->Products) {
            if (product.CategoryID != category) {
                kept.push_back(product);
            }
        }
        kept.insert(kept.end(), products.begin(), products.end());
        catalogue_->Products = kept;
    }

private:
    rs::StoreCatalogue* catalogue_;
    std::vector<rs::StoreProduct> shipped_;
};

// A product of the category with that id, type and reward amounts (gems first, then coins, gold
// keys and random resources).
inline rs::StoreProduct Product(const std::string& category, const std::string& id, int type,
                                const std::vector<int>& amounts, const std::string& price = "$1.99") {
    static const char* const kCurrencies[] = {"gems", "coins", "keyvip", "resrandom"};
    rs::StoreProduct product;
    product.ProductID = id;
    product.CategoryID = category;
    product.Type = type;
    product.Icon = "chapter_0";
    product.Title = id;
    for (size_t i = 0; i < amounts.size() && i < std::size(kCurrencies); ++i) {
        rs::StoreReward reward;
        reward.CurrencyID = kCurrencies[i];
        reward.Icon = kCurrencies[i];
        reward.Amount = amounts[i];
        product.Rewards.push_back(reward);
    }
    rs::StorePrice first;
    first.Amount = 199;
    first.PriceText = price;
    product.Prices.push_back(first);
    return product;
}

// The shop with the desktop's store plugged in and the store's notices counted.
class CardsTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        rs::Store::PurchaseDone.Add(this, &CardsTest::Noticed);
        StartStore(rs::StoreOutcome::Complete);
    }
    void TearDown() override {
        rs::Store::PurchaseDone.Remove(this, &CardsTest::Noticed);
        ShopTest::TearDown();
        rs::Store::SetProvider(nullptr);
    }
    void Noticed(std::string productId) { notices.push_back(productId); }
    static void StartStore(rs::StoreOutcome outcome) {
        rs::Store::SetProvider(std::make_unique<rs::LocalStoreProvider>(outcome));
    }
    // The shop tab open, scrolled to show the element.
    void ShowInShop(const rs::Component& element) {
        if (nav->CurrentSceneNum != 0) {
            ClickOn(*nav->ListButtonActive[0]);
        }
        ASSERT_TRUE(ScrollShopTo(*nav, element, [this] { Frames(1); }));
    }
    void OpenShopWithChapter(int lastUnlock) {
        ReturningProfile([lastUnlock](UserData& profile) {
            profile.LastUnlockChapter = lastUnlock;
            profile.TutUi = true;
            profile.IsNewTutUi = true;
        });
        Store().SetBool(KeySave::TutUi, true);
        if (lastUnlock > 2) {
            Store().SetBool(KeySave::IsQueenShow, true);
        }
        OpenMenu();
        shop = CashShopControl::Instance.get();
        ASSERT_NE(shop, nullptr);
    }

    std::vector<std::string> notices;
};

}  // namespace menu_test
