/*
 * Runs the seasonal tree panel: a play ticket that refills on a timer, and a ladder of rewards
 * unlocked by collected trees. Awake copies the shipped ladder, Start settles the ticket clock and
 * builds the rows, and Update counts down to the next refill. Tickets, trees and collected flags
 * live in the user profile; the methods load it afresh, change it and save it, so a copy should
 * not be held across calls that save. A row's click returns through CollectNoelItem, which marks
 * the rung before Grant pays it.
 */
#include "live/seasonal/NoelPanelControl.h"

#include <cstdio>
#include <cstdlib>

#include "core/services/CurrencyTags.h"
#include "core/services/ItemEnums.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "items/service/MyItemManager.h"
#include "live/seasonal/NoelLadder.h"
#include "menu/calendar/DailyRewardControl.h"
#include "menu/topbar/CollectGemFx.h"
#include "menu/topbar/MenuInfoManager.h"
#include "menu/topbar/TogleMessageControl.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Analytics.h"
#include "platform/data/Assets.h"
#include "platform/data/Localization.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "run/request/PlayModeControl.h"

RS_REGISTER_COMPONENT(NoelPanelControl);

namespace {

void Show(const rs::Ref<rs::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetPicture(const rs::Ref<rs::UiImage>& image, const std::string& sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}

std::string TwoDigits(int value) {
    // A negative part loses its sign, so 7 and -7 both give "07"; the countdown can pass zero
    // before the refill.
    char text[16];
    std::snprintf(text, sizeof text, "%02d", std::abs(value));
    return text;
}

}  // namespace

void NoelPanelControl::Awake() {
    // The first panel awake keeps the shared slot; a later one leaves it alone, and OnDestroy
    // clears it only for its holder.
    if (!_instance) {
        _instance = this;
    }
    ReadLadder();
}

void NoelPanelControl::OnDestroy() {
    // The back-key closure captures this panel and must go with it.
    rs::EventSystem::Current().RemovePanel(*this);
    if (_instance.get() == this) {
        _instance = nullptr;
    }
}

void NoelPanelControl::ReadLadder() {
    const NoelLadder* ladder = rs::Assets::Load<NoelLadder>(LadderPath);
    const MyGameData* data = MyGameData::Load();
    if (ladder == nullptr) {
        // The lists stay as they were, and with an empty ListGift no rows are built.
        return;
    }
    ListGift = ladder->ListGift;
    ListMyItem.clear();
    // Turns the ladder's ids into full catalogue records, which rows need for pictures. The first
    // match is taken, and an id the catalogue lacks is left out.
    for (const int id : ladder->ListMyItem) {
        for (const MyIten& item : data ? data->AllItemData : std::vector<MyIten>{}) {
            if (item.ItemUniqueID == id) {
                ListMyItem.push_back(item);
                break;
            }
        }
    }
}

void NoelPanelControl::Start() {
    // The clock start must be set before the first Update, which measures the time left from
    // OldNoelTime.
    CheckTimeNoelTicket();
    InitListGift();
    if (!bound_) {
        bound_ = true;
        if (GoNoelBtn) {
            GoNoelBtn->onClick.Add(this, &NoelPanelControl::GoPlayClick);
        }
        if (OpenBtn) {
            OpenBtn->onClick.Add(this, &NoelPanelControl::OpenNoelPopup);
        }
    }
}

void NoelPanelControl::OpenNoelPopup() {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_game_popup);
    Show(PopupNoelObj, true);
    // Refreshes the ticket and tree counts only; the rows keep the state they were built with.
    InitNoelInfo();
    // The ladder opens at its first rungs.
    rs::Transform* view = WarpGift ? WarpGift->transform()->parent() : nullptr;
    if (rs::ScrollRect* scroll = view ? view->gameObject()->GetComponent<rs::ScrollRect>() : nullptr) {
        scroll->ScrollToTop();
    }
    if (PopupNoelObj) {
        // The popup takes the back key while it is shown.
        rs::EventSystem::Current().AddPanel(*this, *PopupNoelObj, [this] { Show(PopupNoelObj, false); });
    }
}

void NoelPanelControl::CheckTimeNoelTicket() {
    UserData profile = MyUserData::LoadUserData();
    // The very first visit starts the ticket clock now; later visits resume from the saved date,
    // so time away counts towards the refill.
    if (profile.IsFirstNoel) {
        profile.IsFirstNoel = false;
        profile.NoelDate = rs::DateTime::Now();
        OldNoelTime = profile.NoelDate;
        MyUserData::SaveUsetData(profile);
    } else {
        OldNoelTime = profile.NoelDate;
    }
}

void NoelPanelControl::InitListGift() {
    UserData profile = MyUserData::LoadUserData();
    // One flag per rung whatever the ladder's length, so no rung reads past the list.
    if (profile.ListNoelCollect.size() < ListGift.size()) {
        profile.ListNoelCollect.resize(ListGift.size(), false);
        MyUserData::SaveUsetData(profile);
    }
    listGiftItem.clear();
    if (WarpGift) {
        rs::Transform* holder = WarpGift->transform();
        // Goes from the last child to the first, because detaching a row shifts the indexes after
        // it.
        for (int i = holder->childCount() - 1; i >= 0; --i) {
            rs::GameObject* row = holder->GetChild(i)->gameObject();
            // Detached first so the old row no longer counts among the holder's children when the
            // new ones are added.
            row->transform()->SetParent(nullptr);
            rs::Destroy(row);
        }
    }
    // BuildRow raises this to the highest rung reached, so it must be reset before each rebuild.
    MarkerPosition = 0;
    for (size_t i = 0; i < ListGift.size(); ++i) {
        BuildRow(ListGift[i], static_cast<int>(i), profile);
    }
    // With 200 trees the thresholds 10 and 164 are reached and 472 is not, so the line shows on
    // rung 1. Position 0 shows no line, since 0 also stands for no rung reached.
    if (MarkerPosition >= 1) {
        for (const rs::Ref<NoelGiftItem>& row : listGiftItem) {
            if (row && row->NoelOrderID == MarkerPosition) {
                Show(row->CurrentLine, true);
            }
        }
    }
}

// Makes one row from the prefab and fills it from the rung and the profile. A missing prefab,
// holder or row component leaves the rung without an entry in listGiftItem.
void NoelPanelControl::BuildRow(const NoelGift& rung, int position, const UserData& profile) {
    if (!GiftItemPrefab || !WarpGift) {
        return;
    }
    rs::GameObject* made = rs::Instantiate(GiftItemPrefab.get(), WarpGift->transform());
    made->SetActive(true);
    NoelGiftItem* row = made->GetComponent<NoelGiftItem>();
    if (row == nullptr) {
        return;
    }
    // The threshold comes from the formula by position, not from rung.Score; the data check holds
    // the two equal.
    const int threshold = NoelLadder::Threshold(position);
    row->NoelOrderID = rung.OrderID;
    if (row->ValueText) {
        row->ValueText->text = "x" + std::to_string(rung.Value);
    }
    row->ItemScore = threshold;
    if (row->NoelScoreTxt) {
        row->NoelScoreTxt->text = std::to_string(threshold);
    }
    row->NoelItemID = rung.ItemID;
    // The item picture starts hidden, and the Item case below turns it on in place of the general
    // one.
    if (row->ImgItemThump) {
        row->ImgItemThump->gameObject()->SetActive(false);
    }
    row->Parrent = this;
    rs::UiImage* button = row->BuyNoelBtn ? row->BuyNoelBtn->GetComponent<rs::UiImage>() : nullptr;
    row->IsAvaliable = profile.NoelTreeNum >= threshold;
    if (button != nullptr) {
        button->SetSprite(row->IsAvaliable ? row->NomalBtnSprite : row->NoneBtnSprite);
    }
    if (row->IsAvaliable) {
        if (row->NoelScoreTxt) {
            row->NoelScoreTxt->color = {1, 1, 1, 1};
        }
        // Rungs are built in rising order, so the last available one stays.
        MarkerPosition = position;
    }
    switch (rung.GiftType) {
        case NoelGiftType::Gold:
            SetPicture(row->ImgTHump, GoldSprite);
            SetPicture(row->BgThump, RareSprite);
            break;
        case NoelGiftType::Gem:
            SetPicture(row->ImgTHump, GemSprite);
            SetPicture(row->BgThump, EpicSprite);
            break;
        case NoelGiftType::NomalKey:
            SetPicture(row->ImgTHump, NomalKeySprite);
            SetPicture(row->BgThump, RareSprite);
            break;
        case NoelGiftType::VipKey:
            SetPicture(row->ImgTHump, VipKeySprite);
            SetPicture(row->BgThump, RedSprite);
            break;
        case NoelGiftType::Res:
            SetPicture(row->ImgTHump, ResSprite);
            SetPicture(row->BgThump, RareSprite);
            break;
        // The background is set at once, but the pictures swap only when the rung's item is among
        // those ReadLadder found.
        case NoelGiftType::Item:
            SetPicture(row->BgThump, EpicSprite);
            for (const MyIten& item : ListMyItem) {
                if (item.ItemUniqueID == rung.ItemID) {
                    if (row->ImgTHump) {
                        row->ImgTHump->gameObject()->SetActive(false);
                    }
                    if (row->ImgItemThump) {
                        row->ImgItemThump->gameObject()->SetActive(true);
                        row->ImgItemThump->SetSprite(DailyRewardControl::ItemPicture(item));
                    }
                }
            }
            break;
    }
    const size_t index = static_cast<size_t>(position);
    // The size test treats a rung without a saved flag as uncollected.
    const bool collected = index < profile.ListNoelCollect.size() && profile.ListNoelCollect[index];
    Show(row->CompleteObj, collected);
    if (row->BuyNoelBtn) {
        // A collected row shows its complete mark instead of the button, so it cannot be clicked
        // again.
        row->BuyNoelBtn->gameObject()->SetActive(!collected);
    }
    listGiftItem.emplace_back(row);
}

void NoelPanelControl::InitNoelInfo() {
    const UserData profile = MyUserData::LoadUserData();
    if (TicketNumtxt) {
        TicketNumtxt->text = std::to_string(profile.NoelTicket);
    }
    if (PineTreeNumTxt) {
        PineTreeNumTxt->text = std::to_string(profile.NoelTreeNum);
    }
    if (CooldownTimeTxt) {
        CooldownTimeTxt->gameObject()->SetActive(true);
    }
}

std::string NoelPanelControl::CooldownText(const rs::TimeSpan& left) {
    return rs::Localization::Get("Txt_refeshCooldown") + ": " + TwoDigits(left.hours()) + ":" +
           TwoDigits(left.minutes()) + ":" + TwoDigits(left.seconds());
}

void NoelPanelControl::Update() {
    // Counts frame time down so the clock and the label are handled once per kTickSeconds rather
    // than every frame.
    TimeSecond -= rs::Time::deltaTime();
    if (TimeSecond > 0) {
        return;
    }
    TimeSecond = kTickSeconds;
    // The full wait minus the time since the last refill; it turns negative when the refill is
    // overdue.
    const rs::TimeSpan left = rs::TimeSpan::FromHours(kTicketHours) - (rs::DateTime::Now() - OldNoelTime);
    if (CooldownTimeTxt) {
        CooldownTimeTxt->text = CooldownText(left);
    }
    // All three parts must have run out: one hour exactly gives 1, 0 and 0, and the wait goes on.
    if (left.hours() <= 0 && left.minutes() <= 0 && left.seconds() <= 0) {
        ResetTicket();
    }
}

// Restarts the wait from now and sets the tickets to kFreshTickets instead of adding, so unused
// tickets do not pile up and a long absence brings one refill.
void NoelPanelControl::ResetTicket() {
    UserData profile = MyUserData::LoadUserData();
    profile.NoelDate = rs::DateTime::Now();
    OldNoelTime = profile.NoelDate;
    profile.NoelTicket = kFreshTickets;
    MyUserData::SaveUsetData(profile);
    InitNoelInfo();
}

void NoelPanelControl::Toast(const char* term) const {
    if (TogleMessageControl* toast = TogleMessageControl::_instance.get()) {
        toast->ShowTogleMessage(rs::Localization::Get(term));
    }
}

void NoelPanelControl::GoPlayClick() {
    UserData profile = MyUserData::LoadUserData();
    // Leaving here keeps the ticket count from going below zero.
    if (profile.NoelTicket <= 0) {
        Toast("noel_NotTicket");
        return;
    }
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_StartGame);
    rs::SceneManager::LoadScene(kRunScene);
    // Marks the coming run as the seasonal event for the code that reads the play mode.
    if (PlayModeControl* request = PlayModeControl::_instance.get()) {
        request->_PlayMode = MyPlayMode::eventNoel;
    }
    profile.TotalNoelPlayNum += 1;
    profile.NoelTicket -= 1;
    // Logged after the increment, so the first run is reported as Time_1.
    rs::Analytics::LogEvent("NoelPlay", "NoelPlayNum", "Time_" + std::to_string(profile.TotalNoelPlayNum));
    MyUserData::SaveUsetData(profile);
    // Clears any slowed or paused time scale, which would otherwise carry into the run.
    rs::Time::SetTimeScale(1);
}

// Pays a rung on a row's click. Availability is the row's own flag from build time, while the
// collected state is read from the profile again.
void NoelPanelControl::CollectNoelItem(int OrderID, bool IsAvaliable) {
    if (!IsAvaliable) {
        Toast("noel_NotAvaliable");
        return;
    }
    UserData profile = MyUserData::LoadUserData();
    const size_t index = static_cast<size_t>(OrderID);
    // OrderID comes from ladder data, so it is checked before it indexes ListGift; the negative
    // test covers the wrapped size_t above.
    if (OrderID < 0 || index >= ListGift.size()) {
        return;
    }
    if (profile.ListNoelCollect.size() <= index) {
        profile.ListNoelCollect.resize(ListGift.size(), false);
    }
    // A rung pays once, however often it is asked for.
    if (profile.ListNoelCollect[index]) {
        return;
    }
    rs::Analytics::LogEvent("NoelCollectReward", "CollectLv", "Lv_" + std::to_string(OrderID));
    profile.ListNoelCollect[index] = true;
    // Saved before Grant, so this copy of the profile is not written over what the payment
    // changes, and a repeated request finds the flag set.
    MyUserData::SaveUsetData(profile);
    // Updates the matching row in place, which avoids rebuilding the ladder.
    for (const rs::Ref<NoelGiftItem>& row : listGiftItem) {
        if (row && row->NoelOrderID == OrderID) {
            if (row->BuyNoelBtn) {
                row->BuyNoelBtn->gameObject()->SetActive(false);
            }
            Show(row->CompleteObj, true);
        }
    }
    if (CollectGemFx* fx = CollectGemFx::_instant.get()) {
        fx->ShowAllFx();
    }
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_BoxItemCollect);
    Grant(ListGift[index]);
    // Comes after Grant so the top bar is refreshed with the reward already paid.
    if (MenuInfoManager* topBar = MenuInfoManager::_instance.get()) {
        topBar->IntitInfo();
    }
}

// Turns the rung's kind into a wallet currency or an item. It tests nothing about collection, so a
// caller must have marked the rung first.
void NoelPanelControl::Grant(const NoelGift& rung) {
    switch (rung.GiftType) {
        case NoelGiftType::Gold:
            Wallet::AddCurrency(CurrencyId(ETagMoney::coins), rung.Value);
            break;
        case NoelGiftType::Gem:
            Wallet::AddCurrency(CurrencyId(ETagMoney::gems), rung.Value);
            break;
        case NoelGiftType::NomalKey:
            Wallet::AddCurrency(CurrencyId(ETagMoney::keynomal), rung.Value);
            break;
        case NoelGiftType::VipKey:
            Wallet::AddCurrency(CurrencyId(ETagMoney::keyvip), rung.Value);
            break;
        case NoelGiftType::Res:
            Wallet::AddCurrency(CurrencyId(ETagMoney::resrandom), rung.Value);
            break;
        // Items ignore Value: one call per matching record, at epic rarity, in line with the epic
        // background the row shows.
        case NoelGiftType::Item:
            if (MyItemManager* items = MyItemManager::_instance.get()) {
                for (const MyIten& item : ListMyItem) {
                    if (item.ItemUniqueID == rung.ItemID) {
                        items->AddItemToList(item.ItemUniqueID, static_cast<int>(EItemRarity::EPIC));
                    }
                }
            }
            break;
    }
}
