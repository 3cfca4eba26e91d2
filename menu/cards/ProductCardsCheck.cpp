/*
 * Verifies the shop's three card templates before the shop has to fill them. Each template is
 * loaded and tested by its own function for the parts it must have, and then its pictures are
 * looked up in the sprite atlas. After the cards come the texts: the pack name's placeholder and
 * the English text of the terms shown. Problems go to the report and the check carries on with the
 * next card.
 */
#include "menu/cards/ProductCardsCheck.h"

#include <string>
#include <vector>

#include "core/services/DataCheck.h"
#include "core/services/DataCheckReport.h"
#include "menu/cards/CoinPurchaseItem.h"
#include "menu/cards/GemPurchaseItem.h"
#include "menu/cards/ShopChapterItem.h"
#include "menu/shell/MenuSceneCheck.h"
#include "menu/shell/MenuSpriteImage.h"
#include "menu/shop/CashShopControl.h"
#include "platform/data/Assets.h"
#include "platform/data/Localization.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/SpriteAtlas.h"

namespace {

// Registers the check under the terms file during static initialisation, so nothing here has to
// call it.
const DataCheck::Registration kRegistration(ProductCardsCheck::kTerms, &ProductCardsCheck::Check);

constexpr const char* kParts = "every card has the parts the shop fills";

std::string File(const std::string& resource) {
    return (rs::Paths::dataDir() / (resource + ".json")).string();
}

bool ChapterCardWhole(const rs::GameObject& root) {
    const ShopChapterItem* card = root.GetComponent<ShopChapterItem>();
    // The order matters: each test guards the next, so the child count is read only once the card
    // and its ItemObj are known to exist.
    return card && card->ChapterPackName && card->BgItem && card->CurrentPrice && card->BuyBtn &&
           card->NextBtn && card->BackBtn && card->ItemObj && card->ItemObj->transform()->childCount() >= 2 &&
           card->ItemListParrent;
}

bool GemCardWhole(const rs::GameObject& root) {
    const GemPurchaseItem* card = root.GetComponent<GemPurchaseItem>();
    return card && card->ItemName && card->ItemThump && card->ItemValue && card->ItemPrice &&
           card->AddPercent && card->addValue && card->BestLike && card->BestValue;
}

bool CoinCardWhole(const rs::GameObject& root) {
    const CoinPurchaseItem* card = root.GetComponent<CoinPurchaseItem>();
    // YellowBg is only a name held by the card, so the walk over MenuSpriteImage parts in Check
    // does not cover it and it is looked up here.
    return card && card->ItemName && card->ItemThump && card->ItemValue && card->ItemPrice &&
           card->PriceIcon && card->ImageBg && card->NotiObj && card->FreeTxt && card->WatchAdsTxt &&
           rs::SpriteAtlas::Find(card->YellowBg) != nullptr;
}

}  // namespace

void ProductCardsCheck::Check(DataCheckReport& report) {
    // Pairs each template with its test; a new card type needs an entry here and its resource in
    // the list of shown terms below.
    const std::pair<std::string, bool (*)(const rs::GameObject&)> cards[] = {
        {CashShopControl::kChapterCard, &ChapterCardWhole},
        {CashShopControl::kGemCard, &GemCardWhole},
        {CashShopControl::kCoinCard, &CoinCardWhole},
    };
    for (const auto& [resource, whole] : cards) {
        const rs::GameObject* root = rs::Assets::LoadTemplate(resource);
        if (root == nullptr || !whole(*root)) {
            report.Fail(File(resource), "", kParts,
                        root == nullptr ? "cannot be loaded" : "lacks some of them");
            // A card that failed is not searched for pictures, as its root may be null.
            continue;
        }
        for (const MenuSpriteImage* picture : root->GetComponentsInChildren<MenuSpriteImage>(true)) {
            if (rs::SpriteAtlas::Find(picture->SpriteName) == nullptr) {
                report.Fail(File(resource), picture->gameObject()->name() + ".SpriteName",
                            "every picture is in the atlas",
                            "names \"" + picture->SpriteName + "\", which the atlas lacks");
            }
        }
    }
    const std::string terms = (rs::Paths::dataDir() / kTerms).string();
    // Reloaded first so the lookups below work on freshly read terms.
    rs::Localization::ReloadTerms();
    // The placeholder must match the ChapterNum parameter that ShopChapterItem passes; without it
    // every pack would show the same name.
    if (rs::Localization::TextIn(ShopChapterItem::kPackTerm, "en").find("{[ChapterNum]}") ==
        std::string::npos) {
        report.Fail(terms, ShopChapterItem::kPackTerm, "the pack name shows its chapter number",
                    "has no {[ChapterNum]}");
    }
    const size_t shown = MenuSceneCheck::CheckShownTerms(
        {CashShopControl::kChapterCard, CashShopControl::kGemCard, CashShopControl::kCoinCard}, terms,
        "every term a shop card shows has an English text", report);
    report.Count("shop cards: 3 card templates, " + std::to_string(shown) + " terms shown");
}
