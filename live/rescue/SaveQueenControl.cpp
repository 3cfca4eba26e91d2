/*
 * Runs the rescue event's screen, where keys are spent on seven locks in turn until the reward can
 * be collected. QueenItemInit rebuilds the whole view from the wallet, the profile and the store;
 * BtnClick spends one key and calls it again when a lock fills, which activates the next lock or,
 * with all seven open, leads to ShowComplete. The wallet holds the keys and the number of opened
 * locks, while ListKeySlots mirrors the keys put into each lock. Methods load the profile afresh,
 * so changes count only once saved.
 */
#include "live/rescue/SaveQueenControl.h"

#include "core/services/CurrencyTags.h"
#include "core/services/ItemEnums.h"
#include "core/services/KeyAudio.h"
#include "core/services/KeySave.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "items/service/MyItemManager.h"
#include "live/rescue/QueenEventStore.h"
#include "menu/topbar/CollectGemFx.h"
#include "menu/topbar/MenuInfoManager.h"
#include "menu/topbar/QueenMessage.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Analytics.h"
#include "platform/data/Localization.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "run/request/PlayModeControl.h"

RS_REGISTER_COMPONENT(SaveQueenControl);

namespace {

// Accepts an unset reference, so a scene that leaves out an optional object still works.
void Show(const rs::Ref<rs::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

int QueenKeys() {
    return Wallet::GetCurrency(CurrencyId(ETagQueen::queenkey));
}
// Locks open strictly in order, so this count is also the index of the lock that takes keys now.
int OpenLocks() {
    return Wallet::GetCurrency(CurrencyId(ETagQueen::lockslot));
}

}  // namespace

void SaveQueenControl::Awake() {
    // The first control keeps the slot. OnDestroy clears it only for its holder, so removing a
    // second control does not unset the first.
    if (!_instance) {
        _instance = this;
    }
}

void SaveQueenControl::OnDestroy() {
    if (_instance.get() == this) {
        _instance = nullptr;
    }
}

void SaveQueenControl::Start() {
    // Guards against adding the handlers twice, which would make one press spend or grant twice.
    if (!bound_) {
        bound_ = true;
        if (Playbtn) {
            Playbtn->onClick.Add(this, &SaveQueenControl::PlayBtnClick);
        }
        if (CollectBtn) {
            CollectBtn->onClick.Add(this, &SaveQueenControl::CollectBtnClick);
        }
    }
    QueenItemInit();
}

// Reuses the text QueenItemInit fetched, which spares a localisation lookup every frame.
void SaveQueenControl::Update() {
    if (TimeTxt) {
        TimeTxt->text = TimeLeftTxt + "\n\xE2\x88\x9E";
    }
    Show(WaterWarp, false);
}

// The store is asked first, so its entry wins over a set-up profile. Only when neither holds the
// event is a new one started, because SetUp resets all progress.
void SaveQueenControl::SetUpOrRead() {
    UserData profile = MyUserData::LoadUserData();
    if (rs::SaveStore::Default().HasKey(KeySave::KeySlot)) {
        ListKeySlots = QueenEventStore::KeySlots(profile);
    } else if (QueenEventStore::HeldByProfile(profile)) {
        // A profile brought to a fresh store keeps its progress: the store takes the profile's values.
        QueenEventStore::RestoreStoreFromProfile(profile);
        ListKeySlots = profile.ListKeySlots;
    } else {
        QueenEventStore::SetUp(profile);
        ListKeySlots = profile.ListKeySlots;
    }
    // Keeps one count per lock even if the saved list was shorter or longer.
    ListKeySlots.resize(QueenEventStore::kLockCount, 0);
}

// Safe to repeat: it runs at start, after a lock opens and after the store entries are reread.
void SaveQueenControl::QueenItemInit() {
    TimeLeftTxt = rs::Localization::Get("Queen_TimeLeft");
    Show(FailObj, false);
    // Has to come before CheckBtnPlayStatus, which gives up without a stored pieces entry, and
    // before the start date is read below.
    SetUpOrRead();
    Show(WaterWarp, false);
    CheckBtnPlayStatus();
    // Loaded only now, because SetUpOrRead works on its own copy and may just have saved new
    // values.
    UserData profile = MyUserData::LoadUserData();
    const bool inPlayPeriod =
        rs::DateTime::Now() - QueenEventStore::StartDate(profile) < rs::TimeSpan::FromDays(kPlayPeriodDays);
    if (!inPlayPeriod && Playbtn) {
        Playbtn->gameObject()->SetActive(false);
    }
    const bool complete = QueenEventStore::Complete(profile);
    if (inPlayPeriod) {
        Show(NotiIcon, QueenKeys() > 0 && !complete);
    }
    if (QueenEventStore::Reward(profile)) {
        Show(RewardObject, false);
    }
    if (QueenKeyValue) {
        QueenKeyValue->text = std::to_string(QueenKeys());
    }
    BuildLocks();
    if (OpenLocks() >= QueenEventStore::kLockCount) {
        ShowComplete();
    }
    if (QueenEventStore::Complete(profile)) {
        if (Title1) {
            Title1->gameObject()->SetActive(false);
        }
        Show(QueenCompleteTitle, true);
        Show(BgTitleQueen, false);
        Show(QueenPiceObj, false);
    }
}

// Sorts the locks by the opened count. With 2 open, locks 0 and 1 are hidden, lock 2 is active,
// and 3 to 6 are visible but refuse keys; with 7 open none is active.
void SaveQueenControl::BuildLocks() {
    const int open = OpenLocks();
    const int keys = QueenKeys();
    isActiveReady = false;
    for (size_t i = 0; i < ListQueenLock.size(); ++i) {
        QueenLock* lock = ListQueenLock[i].get();
        if (lock == nullptr) {
            continue;
        }
        const int index = static_cast<int>(i);
        lock->KeyVolume = index + kFirstKeyVolume;
        lock->parrent = this;
        lock->BtnID = index;
        // Everything is switched off first, so the lock that was active before a rebuild does not
        // stay lit.
        lock->IsActive = false;
        Show(lock->ActiveIcon, false);
        Show(lock->HandHint, false);
        if (lock->FillmentImage) {
            lock->FillmentImage->gameObject()->SetActive(false);
        }
        if (index == open) {
            if (lock->FillmentImage) {
                lock->FillmentImage->gameObject()->SetActive(true);
                // The casts avoid integer division, which would show 0 until the lock is full: 3
                // of 6 keys must give 0.5.
                lock->FillmentImage->fillAmount =
                    static_cast<float>(ListKeySlots[i]) / static_cast<float>(lock->KeyVolume);
            }
            lock->IsActive = true;
            Show(lock->ActiveIcon, true);
            // The hint appears only when a press would succeed, that is, on the active lock with a
            // key in hand.
            if (keys > 0) {
                Show(lock->HandHint, true);
                isActiveReady = true;
            }
        }
        lock->gameObject()->SetActive(index >= open);
    }
}

// Runs at every rebuild with all locks open, not just the first time, so each step has to bear
// repeating.
void SaveQueenControl::ShowComplete() {
    UserData profile = MyUserData::LoadUserData();
    // Changes this copy of the profile only; the save further down makes it last.
    QueenEventStore::WriteComplete(profile);
    if (Playbtn) {
        Playbtn->gameObject()->SetActive(false);
    }
    Show(CompleteObj, true);
    if (!QueenEventStore::Reward(profile)) {
        rs::Analytics::LogEvent("QueenComplete", "CompleteAtLv",
                                "QueenComLv: " + std::to_string(profile.LastUnlockChapter));
        if (CollectBtn) {
            CollectBtn->gameObject()->SetActive(true);
        }
        Show(ThanksObj, true);
    } else {
        Show(ThanksObj, false);
    }
    MyUserData::SaveUsetData(profile);
    Show(TimeCooldown, false);
    if (Title1) {
        Title1->text = "The Queen Mission";
    }
    if (Title2) {
        Title2->text = "-Coming Soon!-";
    }
    for (const rs::Ref<rs::GameObject>& chain : ChainObj) {
        Show(chain, false);
    }
}

// Picks the chapter named on the play button and whether a run can start. With newest chapter 5
// and pieces left there, it shows 5 and is ready; with none left it shows 6 and is not, as chapter
// 6 must be unlocked first.
void SaveQueenControl::CheckBtnPlayStatus() {
    if (!rs::SaveStore::Default().HasKey(KeySave::ListPices)) {
        return;
    }
    UserData profile = MyUserData::LoadUserData();
    const std::vector<int> pieces = QueenEventStore::Pieces(profile);
    const int newest = profile.LastUnlockChapter;
    int shown = newest;
    // Chapter 1 offers no event run, so the button names chapter 2 as the one to reach.
    if (newest <= 1) {
        shown = 2;
        IsPiceReady = false;
    } else if (newest < static_cast<int>(pieces.size()) && pieces[static_cast<size_t>(newest)] >= 1) {
        IsPiceReady = true;
    } else {
        // A chapter past the pieces list has no drops left either.
        shown = newest + 1;
        IsPiceReady = false;
    }
    if (PlayBtnTxt) {
        PlayBtnTxt->text = rs::Localization::Get(PlayTerm, {{"ChapterNum", std::to_string(shown)}});
    }
}

// Handles a press on a lock. Lock 0 with 3 of its 4 keys, for example, takes one key, reaches 4,
// raises the opened count to 1 and is hidden, and the rebuild then makes lock 1 active.
void SaveQueenControl::BtnClick(int lock) {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_selectTik);
    const size_t index = static_cast<size_t>(lock);
    // The index is used only after the negative test, and a missing lock is treated like an
    // inactive one.
    QueenLock* pressed = lock >= 0 && index < ListQueenLock.size() ? ListQueenLock[index].get() : nullptr;
    if (pressed == nullptr || !pressed->IsActive) {
        showqueenMeessage(rs::Localization::Get("Queen_Notactive"));
    } else if (QueenKeys() < 1) {
        Show(NotiIcon, false);
        showqueenMeessage(rs::Localization::Get("Queen_notenough"));
    } else {
        Wallet::SetCurrency(CurrencyId(ETagQueen::queenkey), QueenKeys() - 1);
        ListKeySlots.resize(QueenEventStore::kLockCount, 0);
        ListKeySlots[index] += 1;
        // Loaded after the key is spent, so whatever the wallet wrote to the profile is kept when
        // WriteKeySlots saves it.
        UserData profile = MyUserData::LoadUserData();
        QueenEventStore::WriteKeySlots(profile, ListKeySlots);
        if (pressed->FillmentImage) {
            pressed->FillmentImage->fillAmount =
                static_cast<float>(ListKeySlots[index]) / static_cast<float>(pressed->KeyVolume);
        }
        if (ListKeySlots[index] >= pressed->KeyVolume) {
            rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_BoxItemCollect);
            Wallet::AddCurrency(CurrencyId(ETagQueen::lockslot), 1);
            if (OpenLocks() == 1) {
                rs::Analytics::LogEvent("QueenUnlock", "QueenUnloclLv", "QUnlockLv1");
            }
            rs::Analytics::LogEvent("QueenKeyUp", "QueenKeyLv", "QKeyLv: " + std::to_string(OpenLocks()));
            pressed->gameObject()->SetActive(false);
            // The count was saved and the opened total raised above, so the rebuild reads the new
            // state.
            QueenItemInit();
        }
    }
    if (QueenKeyValue) {
        QueenKeyValue->text = std::to_string(QueenKeys());
    }
}

void SaveQueenControl::PlayBtnClick() {
    UserData profile = MyUserData::LoadUserData();
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_StartGame);
    // IsPiceReady comes from the last CheckBtnPlayStatus, so the refusal matches the chapter shown
    // on the button.
    if (!IsPiceReady) {
        showqueenMeessage(rs::Localization::Get("Queen_NeedComplete") + " !");
        return;
    }
    rs::SceneManager::LoadScene(kRunScene);
    const int chapter = profile.LastUnlockChapter;
    if (PlayModeControl* request = PlayModeControl::_instance.get()) {
        request->_PlayMode = MyPlayMode::NomalMode;
        request->LevelSelect = chapter;
    }
    // The run's boss waves drop keys only for the selected chapter, so the newest one is selected.
    profile.CurrentSelectChapter = chapter;
    profile.PlayTime += 1;
    rs::Analytics::LogEvent("LevelPlay", "LevelPlayParam", "LevelPlay: " + std::to_string(chapter));
    rs::Analytics::LogEvent("PlayGame", "NomalMode", "PlayTime: " + std::to_string(profile.PlayTime));
    MyUserData::SaveUsetData(profile);
    // Time runs at normal speed for the run, whatever scale was set before.
    rs::Time::SetTimeScale(1);
}

void SaveQueenControl::CollectBtnClick() {
    UserData profile = MyUserData::LoadUserData();
    // Reads the saved reward flag, so the reward stays a single one even after the screen is
    // reopened.
    if (QueenEventStore::Reward(profile)) {
        return;
    }
    Show(RewardObject, false);
    // Written before anything is granted, so a repeated press already ends at the check above.
    QueenEventStore::WriteReward(profile);
    if (MyItemManager* items = MyItemManager::_instance.get()) {
        items->addItemByID(kRewardCatalogue, static_cast<int>(EItemRarity::EPIC));
    }
    Wallet::AddCurrency(CurrencyId(ETagMoney::coins), kRewardCoins);
    Wallet::AddCurrency(CurrencyId(ETagMoney::gems), kRewardGems);
    if (CollectGemFx* fx = CollectGemFx::_instant.get()) {
        fx->ShowAllFx();
    }
    // Refreshed after the wallet changes, so that it can pick up the new amounts.
    if (MenuInfoManager* topBar = MenuInfoManager::_instance.get()) {
        topBar->IntitInfo();
    }
    if (CollectBtn) {
        CollectBtn->gameObject()->SetActive(false);
    }
}

// Applies the same key and completion test as QueenItemInit, but without regard to the play
// period.
void SaveQueenControl::checkNoti() {
    UserData profile = MyUserData::LoadUserData();
    Show(NotiIcon, QueenKeys() > 0 && !QueenEventStore::Complete(profile));
}

// The sound plays even without a prefab. Each call creates its own bubble, placed under this
// object when messParrent is unset.
void SaveQueenControl::showqueenMeessage(const std::string& text) {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Wrong);
    if (!QueenMessagePrefab) {
        return;
    }
    rs::Transform* parent = messParrent ? messParrent->transform() : transform();
    rs::GameObject* bubble = rs::Instantiate(QueenMessagePrefab.get(), parent);
    bubble->SetActive(true);
    if (QueenMessage* message = bubble->GetComponent<QueenMessage>(); message && message->IMessage) {
        message->IMessage->text = text;
    }
}

// Updates the profile even when no control exists; a live one is rebuilt afterwards, since it
// would otherwise keep showing the old counts.
void SaveQueenControl::RereadStoreEntries() {
    UserData profile = MyUserData::LoadUserData();
    QueenEventStore::RereadStore(profile);
    if (SaveQueenControl* control = _instance.get()) {
        control->QueenItemInit();
    }
}
