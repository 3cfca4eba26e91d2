/*
 * Shows one item in the detail popup and turns its button taps into events. Fill opens the panel,
 * stores the order id and writes every section from a single Shown snapshot; the handlers later
 * send that stored id through MyEventManager, and the popup changes no item itself. The price
 * texts for both upgrade modes are prepared at fill time, so switching between one level and the
 * maximum only swaps labels. A short timer counted down in Update holds back repeated upgrade
 * taps.
 */
#include "items/inventory/PopUpDetailItem.h"

#include "core/services/GetItemValue.h"
#include "core/services/KeyAudio.h"
#include "core/services/KeyTxt.h"
#include "core/services/MyEventManager.h"
#include "items/inventory/ItemSprites.h"
#include "items/inventory/SingerItem.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Localization.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Shown.h"
#include "platform/runtime/Time.h"
#include "platform/ui/EventSystem.h"

RS_REGISTER_COMPONENT(PopUpDetailItem);

namespace {

constexpr const char* kRarityTerms[] = {"Txt_NOMAL",     "Txt_GOOD",   "Txt_EPIC",
                                        "Txt_LEGENDARY", "Txt_MYTHIC", "Txt_DIVINE"};

std::string RarityName(int rarity) {
    // A rarity outside 0 to 5 gives an empty name, which leaves the header's brackets with nothing
    // between them.
    return rarity >= 0 && rarity < 6 ? rs::Localization::Get(kRarityTerms[rarity]) : std::string();
}

// Two digits at least: the ability terms are "ItemAbility_07" and the like.
std::string TwoDigits(int number) {
    return (number <= 9 ? "0" : "") + std::to_string(number);
}

void Hide(const rs::Ref<rs::GameObject>& effect) {
    rs::SetShown(effect, false);
}

}  // namespace

void PopUpDetailItem::Awake() {
    _instance = this;
    // Each entry pairs a button reference with its handler; a button the template leaves empty is
    // skipped.
    const std::pair<rs::Ref<rs::Button>*, void (PopUpDetailItem::*)()> buttons[] = {
        {&BtnEquip, &PopUpDetailItem::IsEquip},          {&BtnUpgrade, &PopUpDetailItem::UpgradeItem},
        {&BtnSwitchMax, &PopUpDetailItem::SwitchUpBtn},  {&ResetButton, &PopUpDetailItem::ShowPopupReset},
        {&BtnResetConfirm, &PopUpDetailItem::ResetItem}, {&BtnClose, &PopUpDetailItem::CheckClose},
    };
    for (const auto& [button, handler] : buttons) {
        if (*button) {
            (*button)->onClick.Add(this, handler);
        }
    }
    // The back key answers the topmost panel only: with the reset confirmation open, it closes that.
    rs::EventSystem::Current().AddPanel(*this, *gameObject(), [this] { CheckClose(); });
}

void PopUpDetailItem::OnDestroy() {
    // The panel's callback captures this, so it is taken out before the popup goes away.
    rs::EventSystem::Current().RemovePanel(*this);
    if (_instance.get() == this) {
        _instance = nullptr;
    }
}

void PopUpDetailItem::Update() {
    // Counts down until the value is below zero and then stops; UpgradeItem accepts a tap as soon
    // as it is no longer positive.
    if (TimeClickUpgrade >= 0) {
        TimeClickUpgrade -= rs::Time::deltaTime();
    }
}

bool PopUpDetailItem::ResetShown() const {
    return ResetPopup && ResetPopup->gameObject()->activeSelf();
}

void PopUpDetailItem::Open() {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_game_popup);
    // Only a popup that was hidden is put back to one-level mode with its effects off. A refill
    // after an upgrade finds it open and so keeps the mode and the effect that InventoryTab has
    // just started.
    if (!gameObject()->activeSelf()) {
        SetOneLevelMode();
        Hide(UpEffect);
        Hide(DownEffect);
        rs::SetShown(ResetPopup, false);
    }
    gameObject()->SetActive(true);
    IsPopupShow = true;
}

void PopUpDetailItem::Close() {
    rs::SetShown(ResetPopup, false);
    gameObject()->SetActive(false);
    IsPopupShow = false;
}

void PopUpDetailItem::Fill(const Shown& shown, const std::string& frame, const std::string& resourceIcon) {
    // Open comes first: it can write the labels from the previous item's price strings, which
    // FillPrices then replaces.
    Open();
    InventoryID = shown.orderId;
    levelItem = shown.level;
    FillHeader(shown, frame, resourceIcon);
    FillButtons(shown);
    FillAbilities(shown);
    FillPrices(shown);
    FillResetConfirmation(shown, frame);
}

void PopUpDetailItem::FillHeader(const Shown& shown, const std::string& frame,
                                 const std::string& resourceIcon) {
    const MyIten& item = shown.item;
    if (ImageThump) {
        ImageThump->SetSprite(ItemSprites::Picture(item));
    }
    if (imageFrame) {
        imageFrame->SetSprite(frame);
    }
    if (RarityItem) {
        RarityItem->text = "[ " + RarityName(shown.rarity) + " ]";
    }
    if (ItemName) {
        ItemName->text = item.Name;
    }
    if (ImageResIcon) {
        ImageResIcon->SetSprite(resourceIcon);
    }
    if (LevelTxt) {
        LevelTxt->text = rs::Localization::Get(KeyTxt::Txt_Level) + ": " + std::to_string(shown.level) +
                         " / " + std::to_string(GetItemValue::MaxLevel(shown.rarity));
    }
    if (DmgText) {
        const float value = GetItemValue::ItemEffectValue(item, shown.level, shown.rarity);
        // The cast drops the fraction, so 12.9 shows as "+12".
        DmgText->text = "+" + std::to_string(static_cast<long long>(value));
    }
    rs::SetShown(ssImage, SingerItem::IsSpecialSet(item));
    if (ImageDmgType) {
        ImageDmgType->SetSprite(item.ItemEffect == EAttibute::Att ? DmgSprite : HpSprite);
    }
}

void PopUpDetailItem::FillButtons(const Shown& shown) {
    // With a maximum of 10, level 9 leaves one: the upgrade button shows but the mode switch does
    // not, as one level is then all there is to buy. Level 10 leaves none and shows the status
    // instead.
    const int levelsLeft = GetItemValue::MaxLevel(shown.rarity) - shown.level;
    rs::SetShown(BtnUpgrade, levelsLeft > 0);
    rs::SetShown(BtnSwitchMax, levelsLeft > 1);
    rs::SetShown(MaxLevelStatus, levelsLeft <= 0);
    rs::SetShown(ResetButton, shown.level >= 2);
    const bool weapon = shown.item.ItemType == EItemType::Weapon;
    const char* term = shown.equipped ? (weapon ? KeyTxt::Txt_Current : KeyTxt::Txt_Unquip)
                                      : (weapon ? KeyTxt::Txt_Change : KeyTxt::Txt_Equip);
    if (EquipBtnText) {
        EquipBtnText->text = rs::Localization::Get(term);
    }
    if (BtnEquip) {
        // A weapon is never taken off, only replaced.
        BtnEquip->SetInteractable(!(shown.equipped && weapon));
    }
}

void PopUpDetailItem::FillAbilities(const Shown& shown) {
    const std::vector<ItemSkill>& slots = shown.item.AbilitySlot;
    // Lines without an ability slot are blanked, so text from the previous item does not remain.
    for (size_t line = 0; line < SkillEffectTxt.size(); ++line) {
        if (SkillEffectTxt[line]) {
            SkillEffectTxt[line]->text =
                line < slots.size()
                    ? rs::Localization::Get("ItemAbility_" + TwoDigits(slots[line].ItemSkillID))
                    : std::string();
        }
        if (line < LockIcon.size()) {
            rs::SetShown(LockIcon[line], static_cast<int>(line) >= shown.rarity);
        }
    }
}

void PopUpDetailItem::FillPrices(const Shown& shown) {
    const int level = shown.level;
    const int coins = shown.coins;
    const int res = shown.resource;
    rs::SetShown(UpgradeHint, GetItemValue::GetMaxLvUpgrade(level, coins, res, shown.rarity) >= 1);
    // Owned amount first, then the cost: owning 50 with a cost of 20 reads "50 / 20". The strings
    // are kept because ShowPriceLabels needs them when the mode changes.
    ResStringx1 = std::to_string(res) + " / " + std::to_string(GetItemValue::GetX1UpgradeRes(level));
    ResStringMax = std::to_string(res) + " / " +
                   std::to_string(GetItemValue::GetMaxResUpgrade(level, coins, res, shown.rarity));
    CoinStringx1 = GetItemValue::NumberString(static_cast<float>(GetItemValue::GetX1UpgradePrice(level)));
    CoinStringMax = GetItemValue::NumberString(
        static_cast<float>(GetItemValue::GetMaxCoinUpgrade(level, coins, res, shown.rarity)));
    // Whatever the mode, a refill shows the one-level prices.
    if (UpgradeCoinTxt) {
        UpgradeCoinTxt->text = CoinStringx1;
    }
    if (UpgradeResTxt) {
        UpgradeResTxt->text = ResStringx1;
    }
}

// Written on every refill, even while the confirmation is hidden, so ShowPopupReset only has to
// show it.
void PopUpDetailItem::FillResetConfirmation(const Shown& shown, const std::string& frame) {
    PopupResetItem* reset = ResetPopup.get();
    if (reset == nullptr) {
        return;
    }
    for (const rs::Ref<rs::UiImage>& image : {reset->bgFrameIcon1, reset->bgFrameIcon2}) {
        if (image) {
            image->SetSprite(frame);
        }
    }
    for (const rs::Ref<rs::UiImage>& image : {reset->ItemIcon1, reset->ItemIcon2}) {
        if (image) {
            image->SetSprite(ItemSprites::Picture(shown.item));
        }
    }
    if (reset->TextLvicon) {
        reset->TextLvicon->text = SingerItem::LevelLabel(shown.level);
    }
    if (reset->CoinTxt) {
        reset->CoinTxt->text = std::to_string(GetItemValue::GetResetCoin(shown.level));
    }
    if (reset->ResTxt) {
        reset->ResTxt->text = std::to_string(GetItemValue::GetResetRes(shown.level));
    }
}

void PopUpDetailItem::ShowPriceLabels() const {
    if (UpgradeCoinTxt) {
        UpgradeCoinTxt->text = IsMax ? CoinStringMax : CoinStringx1;
    }
    if (UpgradeResTxt) {
        UpgradeResTxt->text = IsMax ? ResStringMax : ResStringx1;
    }
}

void PopUpDetailItem::SetOneLevelMode() {
    IsMax = false;
    if (MaxBtnImage) {
        MaxBtnImage->color = BlueColor;
    }
    if (MaxText) {
        MaxText->text = "x1";
    }
    ShowPriceLabels();
}

void PopUpDetailItem::SetMaxMode() {
    IsMax = true;
    if (MaxBtnImage) {
        MaxBtnImage->color = LightBlueColor;
    }
    if (MaxText) {
        MaxText->text = rs::Localization::Get(KeyTxt::Txt_Max);
    }
    ShowPriceLabels();
}

void PopUpDetailItem::SwitchUpBtn() {
    if (IsMax) {
        SetOneLevelMode();
    } else {
        SetMaxMode();
    }
}

void PopUpDetailItem::UpgradeItem() {
    if (TimeClickUpgrade > 0) {
        return;  // a second tap within the debounce would pay twice for one intent
    }
    // Armed before the event goes out and shared by both modes, so switching the mode does not
    // shorten the wait.
    TimeClickUpgrade = TimeStep;
    if (IsMax) {
        MyEventManager::OnClickUpgradeMaxItem(InventoryID);
    } else {
        MyEventManager::OnClickUpgradeItem(InventoryID);
    }
}

void PopUpDetailItem::UpgradeMaxItem() {
    MyEventManager::OnClickUpgradeMaxItem(InventoryID);
}

void PopUpDetailItem::Upgradex1Item() {
    MyEventManager::OnClickUpgradeItem(InventoryID);
}

void PopUpDetailItem::ShowPopupReset() {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_game_popup);
    rs::SetShown(ResetPopup, true);
}

void PopUpDetailItem::ResetItem() {
    // The confirmation stays open here; InventoryTab::ResetItenFunc hides it once the reset has
    // gone through.
    MyEventManager::OnClickResetItem(InventoryID);
}

void PopUpDetailItem::IsEquip() {
    // Despite the name this answers no question: it sends the tap on the equip button out as an
    // event.
    MyEventManager::OnClickEquipClickEvt(InventoryID);
}

void PopUpDetailItem::CheckClose() {
    // Serves the close button and the back key alike: the first press closes an open confirmation,
    // the next one the popup.
    if (ResetShown()) {
        rs::SetShown(ResetPopup, false);
    } else {
        Close();
    }
}

void PopUpDetailItem::PlayEffect(rs::GameObject* effect) {
    // An empty reference is accepted, so callers pass theirs unchecked; an effect without a
    // particle system is just shown.
    if (effect == nullptr) {
        return;
    }
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<rs::ParticleSystem>()) {
        particles->Play();
    }
}
