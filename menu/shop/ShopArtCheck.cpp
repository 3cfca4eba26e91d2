/*
 * Reports the sprite names in the shop's templates that the interface atlas lacks. Check loads the
 * templates in kTemplates one at a time and passes each root to CheckTemplate, which walks the
 * component types that carry sprite names as text. Their fields go to a Pictures object, which
 * does the lookup, words the failure and keeps the count. Check adds up these counts and closes
 * with one total for the whole shop.
 */
#include "menu/shop/ShopArtCheck.h"

#include <string>
#include <vector>

#include "core/services/DataCheck.h"
#include "core/services/DataCheckReport.h"
#include "items/deals/ItemDaily.h"
#include "items/deals/PopupDailyItemDetail.h"
#include "items/reveal/ChestFxItem.h"
#include "items/reveal/PopupOpenChest.h"
#include "menu/shell/MenuSpriteImage.h"
#include "menu/shop/CashShopView.h"
#include "platform/data/Assets.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/SpriteAtlas.h"

namespace {

// The constructor runs during static initialisation, which ties Check to
// "Scenes/MainMenu/Shop.json". kShop is a compile-time constant, so it is ready by then. The other
// templates are checked under this one registration.
const DataCheck::Registration kRegistration(std::string(ShopArtCheck::kShop) + ".json", &ShopArtCheck::Check);

// The shop scene part and the templates it builds its tab, tiles and reveal from.
constexpr const char* kTemplates[] = {ShopArtCheck::kShop, "Prefab_Menu/CashShop", "Prefab_Menu/ItemDaily",
                                      "Prefab_Menu/ChestReveal", "Prefab_Menu/ChestResultRow"};

// Checks the named sprites of one template, counting each name looked at.
class Pictures {
public:
    // One object serves one template, because file_ is the file named in each of its failures.
    Pictures(std::string file, DataCheckReport& report) : file_(std::move(file)), report_(report) {}

    void One(const std::string& name, const std::string& member) {
        ++checked_;
        if (rs::SpriteAtlas::Find(name) == nullptr) {
            report_.Fail(file_, member, "every picture is in the atlas",
                         "names \"" + name + "\", which the atlas lacks");
        }
    }
    // The index goes into the member name so that a failure points at one entry: the second name
    // of a list is reported as "ItemDaily.ListSpriteBg[1]". An empty list adds nothing to the
    // count.
    void List(const std::vector<std::string>& names, const std::string& member) {
        for (size_t i = 0; i < names.size(); ++i) {
            One(names[i], member + "[" + std::to_string(i) + "]");
        }
    }
    size_t checked() const { return checked_; }

private:
    std::string file_;
    // Held by reference, so the report must outlive this object. Check keeps it local to one loop
    // pass.
    DataCheckReport& report_;
    size_t checked_ = 0;
};

// A new sprite-name field on one of these components is checked only once it is added here, since
// the fields are listed by hand.
void CheckTemplate(const rs::GameObject& root, Pictures& pictures) {
    for (const MenuSpriteImage* image : root.GetComponentsInChildren<MenuSpriteImage>(true)) {
        // A template can hold many of these images, so the failure names the image's object. The
        // components below are reported by class name instead.
        pictures.One(image->SpriteName, image->gameObject()->name() + ".SpriteName");
    }
    for (const CashShopView* view : root.GetComponentsInChildren<CashShopView>(true)) {
        pictures.List(view->IconGemCoin, "CashShopView.IconGemCoin");
        pictures.One(view->GoldKeySprite, "CashShopView.GoldKeySprite");
        pictures.One(view->AdSprite, "CashShopView.AdSprite");
        pictures.List(view->NomalChestSprites, "CashShopView.NomalChestSprites");
        pictures.List(view->VipChestSprites, "CashShopView.VipChestSprites");
    }
    for (const ItemDaily* tile : root.GetComponentsInChildren<ItemDaily>(true)) {
        pictures.List(tile->ListSpriteBg, "ItemDaily.ListSpriteBg");
        pictures.List(tile->ImageTypeRes, "ItemDaily.ImageTypeRes");
        pictures.One(tile->GemIcon, "ItemDaily.GemIcon");
        pictures.One(tile->CoinIcon, "ItemDaily.CoinIcon");
    }
    for (const PopupDailyItemDetail* detail : root.GetComponentsInChildren<PopupDailyItemDetail>(true)) {
        pictures.List(detail->SpriteRes, "PopupDailyItemDetail.SpriteRes");
        pictures.One(detail->GemSprite, "PopupDailyItemDetail.GemSprite");
        pictures.One(detail->CoinSprite, "PopupDailyItemDetail.CoinSprite");
        pictures.One(detail->HPSprite, "PopupDailyItemDetail.HPSprite");
        pictures.One(detail->AtkSprite, "PopupDailyItemDetail.AtkSprite");
        pictures.One(detail->NomalFrame, "PopupDailyItemDetail.NomalFrame");
        pictures.One(detail->GoodFrame, "PopupDailyItemDetail.GoodFrame");
    }
    for (const PopupOpenChest* reveal : root.GetComponentsInChildren<PopupOpenChest>(true)) {
        pictures.List(reveal->ListFramebg, "PopupOpenChest.ListFramebg");
    }
    for (const ChestFxItem* chest : root.GetComponentsInChildren<ChestFxItem>(true)) {
        pictures.One(chest->vipChestSprite, "ChestFxItem.vipChestSprite");
        pictures.One(chest->NomalChestSprite, "ChestFxItem.NomalChestSprite");
    }
}

}  // namespace

void ShopArtCheck::Check(DataCheckReport& report) {
    size_t checked = 0;
    for (const char* resource : kTemplates) {
        const std::string file = (rs::Paths::dataDir() / (std::string(resource) + ".json")).string();
        const rs::GameObject* root = rs::Assets::LoadTemplate(resource);
        if (root == nullptr) {
            // The member is left blank because the failure concerns the whole template. The loop
            // then goes on, so one unreadable template does not keep the others from being
            // checked.
            report.Fail(file, "", "the shop's templates load", "cannot be loaded");
            continue;
        }
        Pictures pictures(file, report);
        CheckTemplate(*root, pictures);
        checked += pictures.checked();
    }
    report.Count("shop pictures: " + std::to_string(checked) + " names in the atlas");
}
