/*
 * Presents the items a chest purchase gave and turns the collect and continue buttons into the
 * next step. OpenSingerItem starts its chest at once, while OpenMultiItem builds all chests and
 * result rows hidden and NextMultiChest starts the chests one at a time. When none is left, or on
 * a skip, ListLater reveals the rows on a timer and ends in ShowBtn. _chestStatus is only read
 * here, so it must be set before the buttons show: the price and both click handlers branch on it.
 * Single chests are found again through the id that ShowBtn writes to the buttons.
 */
#include "items/reveal/PopupOpenChest.h"

#include <algorithm>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/CurrencyTags.h"
#include "core/services/KeyAudio.h"
#include "core/services/Wallet.h"
#include "items/service/ShopCallback.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

RS_REGISTER_COMPONENT(PopupOpenChest);

namespace {

// An unset reference is skipped, so callers need no check of their own for parts a layout leaves
// out. The overload below does the same for references to whole objects.
template <class T>
void Show(const rs::Ref<T>& part, bool shown) {
    if (part) {
        part->gameObject()->SetActive(shown);
    }
}

void Show(const rs::Ref<rs::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// The background's second layer is its first child. Null means there is no such layer, and ShowBg
// and HideBg then fade the background alone.
rs::UiImage* ChildImage(rs::UiImage* background) {
    if (background == nullptr || background->transform()->childCount() == 0) {
        return nullptr;
    }
    return background->transform()->GetChild(0)->gameObject()->GetComponent<rs::UiImage>();
}

ShopCallback& Shop() {
    return Corvex::HookSlot<ShopCallback>::Get();
}

}  // namespace

void PopupOpenChest::Awake() {
    _instance = this;
    for (ButtonID* button : {collectBtn.get(), ContinueBtn.get()}) {
        if (button != nullptr) {
            button->_popupOpen = this;
        }
    }
    if (rs::Button* skip = SkipBtn ? SkipBtn->GetComponent<rs::Button>() : nullptr) {
        skip->onClick.Add(this, &PopupOpenChest::SkipBtnClick);
    }
    // While the background shows, the pad steers among the reveal's own buttons only.
    if (BgPopup) {
        rs::EventSystem& events = rs::EventSystem::Current();
        events.AddPanel(*this, *BgPopup->gameObject(), [this] { GoBack(); });
        for (rs::GameObject* part : {collectBtn ? collectBtn->gameObject() : nullptr,
                                     ContinueBtn ? ContinueBtn->gameObject() : nullptr, SkipBtn.get()}) {
            if (part != nullptr) {
                events.JoinPanel(*this, *part);
            }
        }
    }
}

void PopupOpenChest::GoBack() {
    // Skip takes precedence, because the collect button only matters once the chests are done.
    // activeInHierarchy also rules out a button whose parent is hidden, and with neither showing,
    // going back does nothing.
    if (SkipBtn && SkipBtn->activeInHierarchy()) {
        SkipBtnClick();
    } else if (collectBtn && collectBtn->gameObject()->activeInHierarchy()) {
        collectBtn->CollectClick();
    }
}

void PopupOpenChest::OnDestroy() {
    // The panel's callback captures this popup, so it has to be withdrawn before the popup is
    // gone.
    rs::EventSystem::Current().RemovePanel(*this);
    // Another popup may have taken over _instance in its Awake; its reference must survive this
    // one's end.
    if (_instance.get() == this) {
        _instance = nullptr;
    }
}

void PopupOpenChest::OnEnable() {
    ShowBg();
}

void PopupOpenChest::ShowBg() {
    if (!BgPopup) {
        return;
    }
    BgPopup->gameObject()->SetActive(true);
    // Stops a fade-out left running by HideBg, which would otherwise pull the same alpha the other
    // way.
    rs::Tweens::Kill(BgPopup.get());
    rs::Tweens::Fade(BgPopup.get(), 1.0f, kFadeIn);
    if (rs::UiImage* child = ChildImage(BgPopup.get())) {
        rs::Tweens::Kill(child);
        rs::Tweens::Fade(child, kChildAlpha, kFadeIn);
    }
}

void PopupOpenChest::HideBg() {
    if (BgPopup) {
        rs::Tweens::Kill(BgPopup.get());
        rs::Tweens::Fade(BgPopup.get(), 0.0f, kShrink);
        if (rs::UiImage* child = ChildImage(BgPopup.get())) {
            rs::Tweens::Kill(child);
            // Starting 0.15 s late and lasting 0.5 s, this fade ends at 0.65 s, together with the
            // collect button's shrink, whose callback switches the background off.
            rs::Tweens::Fade(child, 0.0f, kShrink).SetDelay(kButtonDelay);
        }
    }
    ShrinkButtons(true);
}

// Shrinks both buttons and deactivates them at the end of the collect button's tween, the later of
// the two (0.65 s against 0.5 s). With hideBackground the background goes at the same moment;
// continue passes false to keep it up for the next opening.
void PopupOpenChest::ShrinkButtons(bool hideBackground) {
    const rs::Ref<PopupOpenChest> self(this);
    if (collectBtn) {
        rs::Transform* collect = collectBtn->transform();
        rs::Tweens::Kill(collect);
        rs::Tweens::Scale(collect, 0.0f, kShrink)
            .SetDelay(kButtonDelay)
            .SetEase(rs::Ease::InBack)
            .OnComplete([self, hideBackground] {
                // The popup can be destroyed while the tween runs, so the callback holds a Ref and
                // checks it instead of using this.
                PopupOpenChest* popup = self.get();
                if (popup == nullptr) {
                    return;
                }
                if (hideBackground) {
                    Show(popup->BgPopup, false);
                }
                Show(popup->collectBtn, false);
                Show(popup->ContinueBtn, false);
            });
    } else if (hideBackground) {
        // Without a collect button there is no tween end to wait for, so the background goes at
        // once.
        Show(BgPopup, false);
    }
    if (ContinueBtn) {
        rs::Tweens::Kill(ContinueBtn->transform());
        rs::Tweens::Scale(ContinueBtn->transform(), 0.0f, kShrink);
    }
}

ChestFxItem* PopupOpenChest::MakeChest(const MyIten& item, int rarity, bool gold, bool multi) {
    if (!ChestItemPrefab || !chestWarp) {
        return nullptr;
    }
    ChestFxItem* chest = rs::Instantiate(ChestItemPrefab.get(), chestWarp->transform());
    // Inactive while its fields are set; the chests of a multi opening are all made up front and
    // must not appear before their turn.
    chest->gameObject()->SetActive(false);
    chest->Parrent = this;
    chest->IsMulti = multi;
    // The counter runs on across openings, so a chest still shrinking away never shares its id
    // with the one that follows it.
    chest->ChestID = CurrentChest++;
    chest->Fill(item, rarity, gold);
    return chest;
}

void PopupOpenChest::OpenSingerItem(const MyIten& item, int rarity, bool gold) {
    IsMulti = false;
    ChestFxItem* chest = MakeChest(item, rarity, gold, false);
    ShowBg();
    if (chest == nullptr) {
        return;
    }
    // Only single chests are listed here, as the click handlers look up a chest by id just for the
    // single kinds.
    ListChestOpen.emplace_back(chest);
    chest->StartEffect();
}

void PopupOpenChest::OpenMultiItem(const std::vector<MyIten>& items, const std::vector<int>& rarities) {
    // The shorter list decides: 10 items with 9 rarities reveal 9 chests.
    const size_t count = std::min(items.size(), rarities.size());
    if (count == 0) {
        return;
    }
    if (count == 1) {
        OpenSingerItem(items[0], rarities[0], true);
        return;
    }
    IsMulti = true;
    ListMultiChest.clear();
    ClearRows();
    for (size_t i = 0; i < count; ++i) {
        if (ChestFxItem* chest = MakeChest(items[i], rarities[i], true, true)) {
            ListMultiChest.emplace_back(chest);
        }
        if (ItemShopMulti && ListContent) {
            SingleShopItem* row = rs::Instantiate(ItemShopMulti.get(), ListContent->transform());
            // Rows are filled now but stay hidden until ListLater switches them on one after
            // another.
            row->gameObject()->SetActive(false);
            row->Show(items[i], rarities[i]);
            ListItemReward.emplace_back(row);
        }
    }
    OpenChestNum = static_cast<int>(count);
    Show(SkipBtn, true);
    CurrentMultichest = 0;
    NextMultiChest();
    ShowBg();
}

void PopupOpenChest::NextMultiChest() {
    while (CurrentMultichest < static_cast<int>(ListMultiChest.size())) {
        // The index moves on before the chest starts, so the next call continues with the
        // following one. Chests that no longer exist are passed over, and an empty list leads
        // straight to the results.
        ChestFxItem* chest = ListMultiChest[static_cast<size_t>(CurrentMultichest++)].get();
        if (chest != nullptr) {
            chest->StartEffect();
            return;
        }
    }
    ShowList(kRowStep);
}

void PopupOpenChest::ShowList(float rowStep) {
    Show(listItemWarp, true);
    Show(SkipBtn, false);
    if (list_) {
        // A list still being revealed is stopped first, or two routines would show the same rows
        // and buttons.
        StopRoutine(list_);
    }
    list_ = StartRoutine(ListLater(rowStep));
}

rs::Routine PopupOpenChest::ListLater(float rowStep) {
    // Rows appear one step apart from now; the buttons follow the usual delay after the rows.
    const float buttonsAt = static_cast<float>(OpenChestNum) * kRowStep + kButtonsAfterRows;
    float elapsed = 0;
    for (size_t i = 0; i < ListItemReward.size(); ++i) {
        const float at = static_cast<float>(i) * rowStep;
        if (at > elapsed) {
            co_await rs::WaitForSeconds{at - elapsed};
            elapsed = at;
        }
        // Fetched only after the wait, since the row may have been destroyed in the meantime.
        if (SingleShopItem* row = ListItemReward[i].get()) {
            rs::SoundPlayer::Get().Play(KeyAudio::PickItem123);
            row->gameObject()->SetActive(true);
            row->transform()->SetLocalScale(glm::vec3(0.0f));
            rs::Tweens::Scale(row->transform(), 1.0f, kShrink).SetEase(rs::Ease::OutBack);
        }
    }
    // From 15 rows at the skip step, the last one appears at 2.1 s, no earlier than the buttons
    // are due, so they follow without a further wait.
    if (buttonsAt > elapsed) {
        co_await rs::WaitForSeconds{buttonsAt - elapsed};
    }
    // The id is a filler: for the multi kinds both click handlers return before they use it.
    ShowBtn(0);
}

void PopupOpenChest::SkipBtnClick() {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Tik2);
    if (chestWarp) {
        // Loops over its own copy of the child list, so changes to the hierarchy during the loop
        // cannot disturb it.
        const std::vector<rs::Transform*> children = chestWarp->transform()->children();
        for (rs::Transform* child : children) {
            // Hidden first so no chest's timing runs on before the destruction at the frame's end.
            child->gameObject()->SetActive(false);
            rs::Destroy(child->gameObject());
        }
    }
    // Emptied so that a later NextMultiChest finds no chest to start and can only lead to the
    // result list.
    ListMultiChest.clear();
    CurrentMultichest = 0;
    ShowList(kSkipRowStep);
}

// Builds the text as needed/owned for keys and as a plain amount for gems. A normal chest with 3
// keys gives "1/3" and the normal key icon; with 0 keys it gives "80" and the gem icon. The other
// key kinds keep the key price even when the balance is too low, for example "5/2".
PopupOpenChest::ContinuePrice PopupOpenChest::PriceFor(EOpenChestStatus status, int nomalKeys, int vipKeys) {
    switch (status) {
        case EOpenChestStatus::NomalChest:
            return nomalKeys > 0 ? ContinuePrice{"1/" + std::to_string(nomalKeys), 2}
                                 : ContinuePrice{std::to_string(kNomalChestGems), 0};
        case EOpenChestStatus::VipChest:
            return {"1/" + std::to_string(vipKeys), 1};
        case EOpenChestStatus::IceBlastx1:
        case EOpenChestStatus::Eternerx1:
            return {std::to_string(kSpecialOneGems), 0};
        case EOpenChestStatus::IceBlastx10:
        case EOpenChestStatus::Eternerx10:
            return {std::to_string(kSpecialTenGems), 0};
        case EOpenChestStatus::NomalChestx5:
            return {"5/" + std::to_string(nomalKeys), 2};
        case EOpenChestStatus::VipChestx5:
            return {"5/" + std::to_string(vipKeys), 1};
    }
    return {};
}

void PopupOpenChest::ShowBtn(int chestId) {
    for (ButtonID* button : {collectBtn.get(), ContinueBtn.get()}) {
        if (button == nullptr) {
            continue;
        }
        rs::Transform* shape = button->transform();
        // Ends a shrink still running from the previous round, so it cannot work against the
        // growth started below.
        rs::Tweens::Kill(shape);
        shape->SetLocalScale(glm::vec3(0.0f));
        button->gameObject()->SetActive(true);
        auto& grow = rs::Tweens::Scale(shape, 1.0f, kButtonScale).SetEase(rs::Ease::OutBack);
        if (button == collectBtn.get()) {
            grow.SetDelay(kButtonDelay);
        }
        button->BtnID = chestId;
        button->IsClick = false;
    }
    const int nomalKeys = Wallet::GetCurrency(CurrencyId(ETagMoney::keynomal));
    const int vipKeys = Wallet::GetCurrency(CurrencyId(ETagMoney::keyvip));
    // Has to come after the loop, which has just activated the button again. Unlike the normal
    // chest, the gold chest has no gem price to fall back on.
    if (vipKeys <= 0 && _chestStatus == EOpenChestStatus::VipChest) {
        Show(ContinueBtn, false);
    }
    const ContinuePrice price = PriceFor(_chestStatus, nomalKeys, vipKeys);
    Show(iconGemContinue, price.icon == 0);
    Show(iconGoldKeyContinue, price.icon == 1);
    Show(iconNomalContinue, price.icon == 2);
    if (ContinueValueTxt) {
        ContinueValueTxt->text = price.text;
    }
}

ChestFxItem* PopupOpenChest::OpenChestWithId(int chestId) const {
    for (const rs::Ref<ChestFxItem>& chest : ListChestOpen) {
        if (chest && chest->ChestID == chestId) {
            return chest.get();
        }
    }
    return nullptr;
}

void PopupOpenChest::DropChest(int chestId) {
    // Entries whose chest has already been destroyed are swept out along with the one asked for.
    std::erase_if(ListChestOpen, [chestId](const rs::Ref<ChestFxItem>& chest) {
        return !chest || chest->ChestID == chestId;
    });
}

void PopupOpenChest::ClearRows() {
    for (const rs::Ref<SingleShopItem>& row : ListItemReward) {
        if (row) {
            row->gameObject()->SetActive(false);
            rs::Destroy(row->gameObject());
        }
    }
    ListItemReward.clear();
}

void PopupOpenChest::btnCollectClick(int chestId) {
    if (IsMultiStatus(_chestStatus)) {
        HideBg();
        Show(listItemWarp, false);
        ClearRows();
        return;
    }
    // The lookup goes through ListChestOpen, so DropChest must come after it.
    if (ChestFxItem* chest = OpenChestWithId(chestId)) {
        chest->TakeAway();
    }
    HideBg();
    DropChest(chestId);
}

void PopupOpenChest::BtnContinueClick(int chestId) {
    const EOpenChestStatus status = _chestStatus;
    if (IsMultiStatus(status)) {
        ClearRows();
        Show(listItemWarp, false);
        // The background stays, because the shop is asked for another opening right away.
        ShrinkButtons(false);
        switch (status) {
            case EOpenChestStatus::IceBlastx10:
                Shop().OpenSpecialChest(10, 6);
                break;
            case EOpenChestStatus::Eternerx10:
                Shop().OpenSpecialChest(10, 7);
                break;
            case EOpenChestStatus::NomalChestx5:
                Shop().OpenMultiNomalVipChest(false);
                break;
            // Only VipChestx5 arrives here: IsMultiStatus admits four kinds and the other three
            // are handled above.
            default:
                Shop().OpenMultiNomalVipChest(true);
                break;
        }
        return;
    }
    // Looked up before the shop is called, as a new opening may add to the list of open chests.
    // The old chest is taken away only after the request.
    ChestFxItem* chest = OpenChestWithId(chestId);
    ShrinkButtons(false);
    switch (status) {
        case EOpenChestStatus::NomalChest:
            Shop().OpenNomalChest();
            break;
        case EOpenChestStatus::VipChest:
            Shop().OpenVipChest();
            break;
        case EOpenChestStatus::IceBlastx1:
            Shop().OpenSpecialChest(1, 6);
            break;
        // Only Eternerx1 is left at this point.
        default:
            Shop().OpenSpecialChest(1, 7);
            break;
    }
    if (chest != nullptr) {
        chest->TakeAway();
    }
    DropChest(chestId);
}
