/*
 * Wires the chapter card's buttons and keeps its title in the current language. Paging is passed
 * to the shop, while buying goes to the store directly. The chapter number is kept so the title
 * can be built again when the language changes.
 */
#include "menu/cards/ShopChapterItem.h"

#include "menu/shop/CashShopControl.h"
#include "platform/data/Localization.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/store/Store.h"

RS_REGISTER_COMPONENT(ShopChapterItem);

void ShopChapterItem::Awake() {
    if (BuyBtn) {
        BuyBtn->onClick.Add(this, &ShopChapterItem::ClickBuyBtn);
    }
    if (NextBtn) {
        NextBtn->onClick.Add(this, [this] { ClickNextBack(true); });
    }
    if (BackBtn) {
        BackBtn->onClick.Add(this, [this] { ClickNextBack(false); });
    }
    rs::Localization::LanguageChanged.Add(this, &ShopChapterItem::RefreshName);
}

// Undoes the subscription made in Awake, so a language change does not call into a destroyed card.
void ShopChapterItem::OnDestroy() {
    rs::Localization::LanguageChanged.Remove(this, &ShopChapterItem::RefreshName);
}

void ShopChapterItem::SetChapterNum(int chapterNum) {
    chapterNum_ = chapterNum;
    RefreshName();
}

void ShopChapterItem::RefreshName() {
    if (ChapterPackName) {
        ChapterPackName->text =
            rs::Localization::Get(kPackTerm, {{"ChapterNum", std::to_string(chapterNum_)}});
    }
}

// The card does not choose the pack itself; the shop receives only the direction.
void ShopChapterItem::ClickNextBack(bool IsNext) {
    if (CashShopControl* shop = Parrent.get()) {
        shop->NextBackChapterUi(IsNext);
    }
}

void ShopChapterItem::ClickBuyBtn() {
    // A sold pack's button is not interactable; a card whose shop is gone sells nothing.
    if (Parrent && BuyBtn && BuyBtn->IsInteractable()) {
        rs::Store::Buy(ProductID);
    }
}
