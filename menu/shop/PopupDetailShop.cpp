/*
 * Fills the preview of a special chest's item set from the ShopTables id lists and the item
 * catalogue. ShowSet resolves the ids, gives each tab its index and item id, and shows the first
 * id's entry. A tab tap returns those two values through BtnClickTab: the id finds the entry, the
 * index moves the highlight. Both paths draw the item through ShowEntry, at epic rarity.
 */
#include "menu/shop/PopupDetailShop.h"

#include <cstdio>

#include "core/services/GetItemValue.h"
#include "core/services/ItemEnums.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyGameData.h"
#include "items/inventory/ItemSprites.h"
#include "menu/shop/CashShopControl.h"
#include "menu/shop/ShopTables.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Localization.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/EventSystem.h"

RS_REGISTER_COMPONENT(PopupDetailShop);

namespace {

void SetText(const rs::Ref<rs::Text>& label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

// An empty sprite name leaves the current picture in place.
void SetPicture(const rs::Ref<rs::UiImage>& image, const std::string& sprite) {
    if (image && !sprite.empty()) {
        image->SetSprite(sprite);
    }
}

// %g drops trailing zeros and keeps six significant digits: 12.0 gives "+12", 12.5 gives "+12.5".
std::string Stat(const MyIten& item, int level) {
    char text[32];
    std::snprintf(text, sizeof text, "+%g",
                  GetItemValue::ItemEffectValue(item, level, static_cast<int>(EItemRarity::EPIC)));
    return text;
}

// The static empty list keeps the returned reference valid when no game data loads.
const std::vector<MyIten>& Catalogue() {
    static const std::vector<MyIten> none;
    const MyGameData* data = MyGameData::Load();
    return data != nullptr ? data->AllItemData : none;
}

}  // namespace

void PopupDetailShop::Awake() {
    if (CloseBtn) {
        CloseBtn->onClick.Add(this, &PopupDetailShop::checkClosePopup);
    }
    // Tabs drop taps until Parrent is set, so it is wired here for the whole list.
    for (const rs::Ref<DetailShopBtn>& tab : listBtnTab) {
        if (tab) {
            tab->Parrent = this;
        }
    }
    rs::EventSystem::Current().AddPanel(*this, *gameObject(), [this] { checkClosePopup(); });
}

// The panel's close callback captures this, so the registration must not outlive the popup.
void PopupDetailShop::OnDestroy() {
    rs::EventSystem::Current().RemovePanel(*this);
}

void PopupDetailShop::ShowEternerPack() {
    if (const ShopTables* tables = ShopTables::Load()) {
        ShowSet(tables->ItemEternerID);
    }
}

void PopupDetailShop::showIcePack() {
    if (const ShopTables* tables = ShopTables::Load()) {
        ShowSet(tables->ItemIceID);
    }
}

void PopupDetailShop::ShowSet(const std::vector<int>& ids) {
    ListItem = ShopTables::Entries(ids, Catalogue());
    gameObject()->SetActive(true);
    if (Content) {
        Content->SetActive(true);
    }
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_game_popup);
    if (!ListItem.empty()) {
        SetPicture(VideoImage, ItemSprites::Picture(ListItem.front()));
    }
    for (size_t j = 0; j < listBtnTab.size(); ++j) {
        DetailShopBtn* tab = listBtnTab[j].get();
        if (tab == nullptr) {
            continue;
        }
        // Tabs past the end of the set are hidden: with four entries and six tabs, tabs 4 and 5 go
        // dark. Entries beyond the last tab get none.
        tab->gameObject()->SetActive(j < ListItem.size());
        if (j >= ListItem.size()) {
            continue;
        }
        SetPicture(tab->ThumpImage, ItemSprites::Picture(ListItem[j]));
        if (tab->ActiveObj) {
            tab->ActiveObj->SetActive(false);
        }
        tab->IDBtn = static_cast<int>(j);
        tab->UnqueID = ListItem[j].ItemUniqueID;
    }
    const ShopTables* tables = ShopTables::Load();
    Highlight(tables != nullptr ? tables->ActiveItemID : 0);
    if (!ids.empty()) {
        if (const MyIten* first = ShopTables::LastEntry(ids.front(), Catalogue())) {
            ShowEntry(*first);
        }
    }
}

void PopupDetailShop::BtnClickTab(int IDBtn, int UnqueID) {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Tik2);
    if (const MyIten* entry = ShopTables::LastEntry(UnqueID, Catalogue())) {
        ShowEntry(*entry);
    }
    Highlight(IDBtn);
}

// Walks the whole list, so lighting one tab also clears the others; an index matching no tab
// leaves none lit.
void PopupDetailShop::Highlight(int IDBtn) {
    for (size_t j = 0; j < listBtnTab.size(); ++j) {
        if (listBtnTab[j] && listBtnTab[j]->ActiveObj) {
            listBtnTab[j]->ActiveObj->SetActive(static_cast<int>(j) == IDBtn);
        }
    }
}

void PopupDetailShop::ShowEntry(const MyIten& item) {
    SetPicture(ItemThump, ItemSprites::Picture(item));
    SetPicture(FrameImage, ItemSprites::Frame(static_cast<int>(EItemRarity::EPIC)));
    SetText(RarityTxt, rs::Localization::Get("Txt_EPIC"));
    SetText(NameTxt, item.Name);
    SetText(StatLv1Txt, Stat(item, 1));
    SetText(StatLv40Txt, Stat(item, 40));
    if (ssImage) {
        // 6 and 7 are the set types CashShopControl names kIceSet and kEternerSet.
        ssImage->SetActive(item.TypeUnique == 6 || item.TypeUnique == 7);
    }
    SetPicture(StatIcon, item.ItemEffect == EAttibute::Att ? AtkSprite : HPSprite);
    for (size_t i = 0; i < AbilityTxt.size(); ++i) {
        // A label without an ability slot gets an empty string, or the previously shown item's
        // line would stay.
        const std::string line =
            i < item.AbilitySlot.size()
                ? rs::Localization::Get("ItemAbility_" + CashShopControl::GetNumberstring(item.AbilitySlot[i].ItemSkillID))
                : std::string{};
        SetText(AbilityTxt[i], line);
    }
    for (size_t i = 0; i < LockIcon.size(); ++i) {
        if (LockIcon[i]) {
            // The first two icons are hidden and the rest shown, whatever the item.
            LockIcon[i]->SetActive(i >= 2);
        }
    }
}

// Hides both Content and the root object, which is why ShowSet activates both again.
void PopupDetailShop::checkClosePopup() {
    if (Content && Content->activeSelf()) {
        Content->SetActive(false);
    }
    gameObject()->SetActive(false);
}
