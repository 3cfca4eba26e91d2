/*
 * Runs the item roll popup as a chain of button clicks and timed routines. Opening it pauses the
 * run and stops time; FirstRollClick draws an item and starts RollFirst, which ends by offering
 * the second roll and, after a delay, the collect button. Each result is fixed at the click, and
 * the pictures that flicker by in the routine are separate draws with no effect on it.
 * CollectRollItem hands the finished results to PlayModeControl and closes the popup, which starts
 * time again.
 */
#include "live/offers/ItemRollOffer.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/framework/AudioManager.h"
#include "core/framework/ads/GameAdsComtrol.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyGameData.h"
#include "items/inventory/ItemSprites.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/ui/EventSystem.h"
#include "run/request/InGameControler.h"
#include "run/request/PlayModeControl.h"

RS_REGISTER_COMPONENT(ItemRollOffer);

namespace {

void SetShown(const rs::Ref<rs::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetPauseReady(bool ready) {
    if (InGameControler* run = InGameControler::Instance.get()) {
        run->PauseReady = ready;
    }
}

// Shown again from the start, as a finished effect plays once more.
void Play(const rs::Ref<rs::GameObject>& effect) {
    SetShown(effect, false);
    SetShown(effect, true);
}

// With no precision given, to_chars writes the fewest digits that still read back as the same
// float: 12.5 gives "12.5" and 10 gives "10". The text isn't null-terminated, so the string is
// built from the range up to end.
std::string Shortest(float value) {
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return error == std::errc() ? std::string(digits, end) : std::string("0");
}

}  // namespace

// The panel component is looked up once and kept. Every later use tests RollPanel, so without it
// the rolls still run and only the display is left out.
void ItemRollOffer::Start() {
    if (PopupUprareItem) {
        RollPanel = PopupUprareItem->GetComponent<ItemRollControl>();
    }
}

void ItemRollOffer::OnDestroy() {
    rs::EventSystem::Current().RemovePanel(*this);
}

void ItemRollOffer::InitBtn() {
    if (FirstRoolBtn) {
        FirstRoolBtn->onClick.Add(this, &ItemRollOffer::FirstRollClick);
    }
    if (AdsRollBtn) {
        AdsRollBtn->onClick.Add(this, &ItemRollOffer::AdsRollClick);
    }
    if (CollectItemBtn) {
        CollectItemBtn->onClick.Add(this, &ItemRollOffer::CollectRollItem);
    }
}

// The result points into the catalogue's own AllItemData, not to a copy, so it holds only while
// that container stays unchanged.
const MyIten* ItemRollOffer::RandomRewardItem() const {
    const MyGameData* data = MyGameData::Load();
    if (data == nullptr || ListRewardItem.empty()) {
        return nullptr;
    }
    // The upper bound is exclusive, so a list of 5 gives indexes 0 to 4. An item listed twice is
    // twice as likely to be drawn.
    const int entry = ListRewardItem[rs::Random::Range(0, static_cast<int>(ListRewardItem.size()))];
    if (entry < 0 || static_cast<size_t>(entry) >= data->AllItemData.size()) {
        return nullptr;
    }
    return &data->AllItemData[entry];
}

bool ItemRollOffer::CanRoll() const {
    const MyGameData* data = MyGameData::Load();
    const size_t catalogue = data != nullptr ? data->AllItemData.size() : 0;
    // all_of is true for an empty list, so emptiness needs its own test. With no game data the
    // catalogue size is 0 and no entry passes.
    return !ListRewardItem.empty() && std::ranges::all_of(ListRewardItem, [catalogue](int entry) {
        return entry >= 0 && static_cast<size_t>(entry) < catalogue;
    });
}

void ItemRollOffer::showItemRollPopup() {
    // Once the items are collected the popup doesn't open again from this component, and a call
    // while it is showing must not reset a roll under way.
    if (IsAllItemCollected || (PopupUprareItem && PopupUprareItem->activeSelf())) {
        return;
    }
    // A roll with nothing to draw from would hold the run paused with no way on.
    if (!CanRoll()) {
        return;
    }
    SetPauseReady(false);
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_game_popup);
    if (PopupUprareItem) {
        PopupUprareItem->SetActive(true);
        rs::EventSystem::Current().AddPanel(*this, *PopupUprareItem, nullptr);
    }
    if (const ItemRollControl* panel = RollPanel.get()) {
        // Puts the panel back to its opening layout: one card and the first roll button, with the
        // other two buttons hidden.
        SetShown(panel->ItemObj1, true);
        SetShown(panel->ItemObj2, false);
        SetShown(panel->FirstRollBtn, true);
        SetShown(panel->ReRollBtn, false);
        SetShown(panel->CollectBtn, false);
    }
    rs::Time::SetTimeScale(0);
}

void ItemRollOffer::FirstRollClick() {
    // The result is settled before the animation starts. When nothing can be drawn the method
    // leaves here, with the panel unchanged and the button still usable.
    SelectedItem1 = RandomRewardItem();
    if (SelectedItem1 == nullptr) {
        return;
    }
    if (const ItemRollControl* panel = RollPanel.get()) {
        SetShown(panel->quote1, false);
        if (panel->ThumpImage1) {
            panel->ThumpImage1->gameObject()->SetActive(true);
        }
        SetShown(panel->FirstRollBtn, false);
        SetShown(panel->FxRolling, true);
    }
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_Tik2);
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_Spin);
    StartRoutine(RollFirst());
}

void ItemRollOffer::AdsRollClick() {
    ComnpleteReRollItemFc();
}

void ItemRollOffer::ComnpleteReRollItemFc() {
    // Mirrors FirstRollClick for the second card and leaves SelectedItem1 as it is, so the player
    // can end up with both items.
    SelectedItem2 = RandomRewardItem();
    if (SelectedItem2 == nullptr) {
        return;
    }
    if (const ItemRollControl* panel = RollPanel.get()) {
        SetShown(panel->quote2, false);
        if (panel->ThumpImage2) {
            panel->ThumpImage2->gameObject()->SetActive(true);
        }
        SetShown(panel->ReRollBtn, false);
        SetShown(panel->FxRolling, true);
    }
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_Spin);
    StartRoutine(RollSecond());
    if (GameAdsComtrol* ads = GameAdsComtrol::Instance.get()) {
        ads->Is_SpawnItemNum = true;
    }
}

void ItemRollOffer::ShowRolledItem(const MyIten* item, bool first) const {
    const ItemRollControl* panel = RollPanel.get();
    if (panel == nullptr || item == nullptr) {
        return;
    }
    const rs::Ref<rs::Text>& name = first ? panel->ItemNameObj1 : panel->ItemNameObj2;
    const rs::Ref<rs::Text>& value = first ? panel->TxtDamage1 : panel->TxtDamage2;
    if (name) {
        name->text = item->Name;
    }
    if (value) {
        value->text = "+" + Shortest(item->EffectValue);
    }
    // Only two icons exist per card, so any effect other than Att is shown with the HP icon.
    const bool attack = item->ItemEffect == EAttibute::Att;
    SetShown(first ? panel->AtkImg : panel->AtkImg2, attack);
    SetShown(first ? panel->HpImg : panel->HpImg2, !attack);
    if (const rs::Ref<rs::UiImage>& thumb = first ? panel->ThumpImage1 : panel->ThumpImage2) {
        thumb->SetSprite(ItemSprites::Picture(*item));
    }
}

// TimeItem1 counts steps, not seconds. It runs from 15 while it is at most 40, which makes 26
// waits of 0.1 s, about 2.6 s, and leaves it at 41.
rs::Routine ItemRollOffer::RollFirst() {
    TimeItem1 = kStartStep;
    while (TimeItem1 <= kLastStep) {
        // The popup has set the time scale to 0, so a wait on scaled time would never end.
        co_await rs::WaitForSecondsRealtime{kStepTime};
        TimeItem1 += 1;
        if (const MyIten* face = RandomRewardItem(); face && RollPanel && RollPanel->ThumpImage1) {
            RollPanel->ThumpImage1->SetSprite(ItemSprites::Picture(*face));
        }
    }
    // Set only after the last step; CollectRollItem passes the first item on only when this is
    // true.
    Item1IsCollect = true;
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_BoxItemCollect);
    if (const ItemRollControl* panel = RollPanel.get()) {
        SetShown(panel->FxRolling, false);
        Play(panel->FxDone);
        SetShown(panel->ItemObj2, true);
        SetShown(panel->FirstRollBtn, false);
        SetShown(panel->ReRollBtn, true);
    }
    // Replaces the last random face with the item drawn at the click, so it has to come after the
    // loop.
    ShowRolledItem(SelectedItem1, true);
    StartRoutine(ShowCollectLater());
}

rs::Routine ItemRollOffer::ShowCollectLater() {
    co_await rs::WaitForSecondsRealtime{kCollectDelay};
    if (const ItemRollControl* panel = RollPanel.get()) {
        SetShown(panel->CollectBtn, true);
    }
}

// Takes the same 26 steps as RollFirst. It doesn't start ShowCollectLater, because the first roll
// has already done so.
rs::Routine ItemRollOffer::RollSecond() {
    TimeItem2 = kStartStep;
    while (TimeItem2 <= kLastStep) {
        co_await rs::WaitForSecondsRealtime{kStepTime};
        TimeItem2 += 1;
        if (const MyIten* face = RandomRewardItem(); face && RollPanel && RollPanel->ThumpImage2) {
            RollPanel->ThumpImage2->SetSprite(ItemSprites::Picture(*face));
        }
    }
    Item2IsCollect = true;
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_BoxItemCollect);
    if (const ItemRollControl* panel = RollPanel.get()) {
        Play(panel->FxDone2);
        SetShown(panel->ItemObj2, true);
        SetShown(panel->FirstRollBtn, false);
        SetShown(panel->ReRollBtn, false);
    }
    ShowRolledItem(SelectedItem2, false);
}

void ItemRollOffer::CollectRollItem() {
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_Tik2);
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_BoxItemCollect);
    // From here on showItemRollPopup returns at once.
    IsAllItemCollected = true;
    if (PlayModeControl* request = PlayModeControl::_instance.get()) {
        request->IsInGameItemCollect = true;
        if (Item1IsCollect) {
            request->NumItemCollect = 1;
            request->ItemReward1 = SelectedItem1;
        }
        // Tested after the first item so that 2 overwrites 1: one finished roll gives
        // NumItemCollect 1, two give 2.
        if (Item2IsCollect) {
            request->NumItemCollect = 2;
            request->ItemReward2 = SelectedItem2;
        }
    }
    checkCloseItemRoll();
}

// Undoes showItemRollPopup step by step: the pause flag, the popup, its panel and the time scale.
// Leaving one out would keep the run stuck in part of the popup's state.
void ItemRollOffer::checkCloseItemRoll() {
    SetPauseReady(true);
    if (PopupUprareItem) {
        PopupUprareItem->SetActive(false);
    }
    rs::EventSystem::Current().RemovePanel(*this);
    rs::Time::SetTimeScale(1);
}
