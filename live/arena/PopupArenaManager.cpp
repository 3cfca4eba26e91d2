/*
 * Runs the arena: the entry button, the duel list with its refreshes and win reward, the podium,
 * the power leaderboard and the player info popup. Start binds the buttons and asks for sign-in,
 * which decides whether the entry shows; a tap leads through OpenAfterDelay to ShowDuelPopup,
 * whose checks guard StartInit. Player records come from the PlayModeControl cache, while counts
 * and dates live in the saved profile, which methods load, change and save as a whole. Update
 * drives two countdowns from start times that StartInit reads from that profile.
 */
#include "live/arena/PopupArenaManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/services/GetItemValue.h"
#include "core/services/ItemEnums.h"
#include "core/services/KeyAudio.h"
#include "core/services/KeySave.h"
#include "core/services/MyGameData.h"
#include "core/services/MyIten.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "items/inventory/ItemSprites.h"
#include "menu/settings/SettingControl.h"
#include "menu/topbar/CollectGemFx.h"
#include "menu/topbar/IntToString.h"
#include "menu/topbar/MenuInfoManager.h"
#include "menu/topbar/TogleMessageControl.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Analytics.h"
#include "platform/data/Localization.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameServices.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "run/request/PlayModeControl.h"
#include "run/tank/TankModel.h"

RS_REGISTER_COMPONENT(PopupArenaManager);

namespace {

constexpr const char* kRunScene = "Main Game";
constexpr const char* kGemId = "gems";
constexpr const char* kPopupCue = "MenuUi_game_popup";
constexpr const char* kCollectCue = "MenuUi_BoxItemCollect";

// The helpers Show, Bind and SetText skip an empty reference, so callers need not test a widget
// that a template leaves out.
void Show(const rs::Ref<rs::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void Show(const rs::Ref<rs::Button>& button, bool shown) {
    if (button) {
        button->gameObject()->SetActive(shown);
    }
}

void Bind(const rs::Ref<rs::Button>& button, rs::Component* owner, std::function<void()> action) {
    if (button) {
        button->onClick.Add(owner, std::move(action));
    }
}

void SetText(const rs::Ref<rs::Text>& text, const std::string& value) {
    if (text) {
        text->text = value;
    }
}

void RemoveChildren(rs::Transform* holder) {
    if (holder == nullptr) {
        return;
    }
    // The loop walks a copy of the child list, because detaching a child changes the holder's own
    // list.
    for (rs::Transform* child : std::vector<rs::Transform*>(holder->children())) {
        child->SetParent(nullptr);  // detached at once, so rows made in the same frame are the only children
        rs::Destroy(child->gameObject());
    }
}

// Powers print as the record holds them: whole numbers without a fraction.
std::string Number(float value) {
    // NaN and the infinities have no integer value, so they must be caught before the cast below.
    if (!std::isfinite(value)) {
        return "0";
    }
    // The bound keeps the cast within long long: 1500.0 prints as 1500, while 2e9 goes on to the
    // %g form and prints as 2e+09.
    if (value == std::floor(value) && std::fabs(value) < 1e9f) {
        return std::to_string(static_cast<long long>(value));
    }
    // %g keeps six significant digits, so 12.5 prints as 12.5 and 12345.67 as 12345.7.
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Null while there is no PlayModeControl instance, so callers test the result before they use it.
PlayModeControl* Cache() {
    return PlayModeControl::_instance.get();
}

void Play(const char* cue) {
    rs::SoundPlayer::Get().Play(cue);
}

void RefreshTopBar() {
    if (MenuInfoManager* topBar = MenuInfoManager::_instance.get()) {
        topBar->IntitInfo();
    }
}

}  // namespace

void PopupArenaManager::Awake() {
    _instance = this;
}

void PopupArenaManager::OnDestroy() {
    rs::EventSystem& events = rs::EventSystem::Current();
    // The back key callbacks from RegisterBackKey capture this object, so they have to leave the
    // event system before it dies.
    for (const rs::Ref<rs::GameObject>& panel : {ArenaPopup, Top50Popup}) {
        if (panel) {
            if (const auto* rect = panel->GetComponent<rs::RectTransform>()) {
                events.RemovePanel(*rect);
            }
        }
    }
    // Cleared only if it still names this object; a newer manager may already have put itself
    // there.
    if (_instance.get() == this) {
        _instance = nullptr;
    }
}

// The sign-in request comes last, so the entry button is placed and bound before the answer can
// show it.
void PopupArenaManager::Start() {
    PlaceEntryButton();
    BindButtons();
    RegisterBackKey();
    ShowArenaBtn();
}

void PopupArenaManager::PlaceEntryButton() {
    // Without a slot name, or when no object matches it, the button stays where the template put
    // it.
    if (!ShowDuelBtn || EntrySlot.empty()) {
        return;
    }
    if (rs::GameObject* slot = rs::World::Current()->Find(EntrySlot)) {
        // The entry belongs with the home tab's event buttons: it shows and hides with that tab.
        ShowDuelBtn->transform()->SetParent(slot->transform(), false);
    }
}

void PopupArenaManager::BindButtons() {
    Bind(ShowLeaderboardBtn, this, [this] { ShowLeaderBoardClick(); });
    Bind(TabTopPow, this, [this] { ShowTopPow(); });
    if (PopupLbUser) {
        Bind(PopupLbUser->CloseBtn, this, [this] { CloseInfoPopup(); });
    }
    Bind(ShowDuelBtn, this, [this] { delayShowArenaVoid(); });
    Bind(ResetListBtn, this, [this] { ResetListDuel(); });
    Bind(CollectRewardBtn, this, [this] { DuelCollectReward(); });
    Bind(BtnBackAll, this, [this] { StartRoutine(BackAfterDelay()); });
    Bind(BtnBackTop50, this, [this] {
        // Leaving the board brings back the podium panel that BoardAfterDelay hid; the arena
        // itself stays open.
        Show(Top50Popup, false);
        Show(Top3InfoPrefab, true);
    });
}

void PopupArenaManager::RegisterBackKey() {
    // The back key closes the arena's panels instead of asking to quit the game.
    rs::EventSystem& events = rs::EventSystem::Current();
    for (const rs::Ref<rs::GameObject>& panel : {ArenaPopup, Top50Popup}) {
        if (panel) {
            if (auto* rect = panel->GetComponent<rs::RectTransform>()) {
                events.AddPanel(*rect, *panel, [this] { StartRoutine(BackAfterDelay()); });
            }
        }
    }
}

void PopupArenaManager::Update() {
    // The reward countdown is checked on each frame while its flag is set, and ResetDuelReward
    // clears the flag when the wait ends.
    if (IsTimeRewardReady) {
        CheckTimeReminder();
    }
    if (TimeDuelReady) {
        // The refresh countdown needs only about one check a second: TimeSecond runs down by the
        // frame time and starts again at 1, so at 60 frames a second roughly 60 frames pass
        // between two checks.
        TimeSecond -= rs::Time::deltaTime();
        if (TimeSecond <= 0) {
            TimeSecond = 1;
            checkCooldownResetDuel();
        }
    }
}

rs::Routine PopupArenaManager::BackAfterDelay() {
    // The panels close together after the delay, so this one routine serves both the back button
    // and the back key, whichever panel is open.
    co_await rs::WaitForSeconds(kBackDelay);
    Show(ArenaPopup, false);
    Show(Top50Popup, false);
    if (PopupLbUser) {
        PopupLbUser->gameObject()->SetActive(false);
    }
    Show(Top3InfoPrefab, true);
    // The podium's models stand outside the panels: they leave with the arena.
    Show(TankModelWarp, false);
}

void PopupArenaManager::ShowMessage(const std::string& text) const {
    if (TogleMessageControl* toast = TogleMessageControl::_instance.get()) {
        toast->ShowTogleMessage(text);
    }
}

std::string PopupArenaManager::Avatar(int id) const {
    // An id outside the list falls back to the first avatar: with 24 entries, both -1 and 24 give
    // entry 0. The sign is tested first, since a negative id cast to size_t would become a huge
    // index. An empty list gives an empty name.
    if (id < 0 || static_cast<size_t>(id) >= ListAvata.size()) {
        return ListAvata.empty() ? std::string() : ListAvata.front();
    }
    return ListAvata[static_cast<size_t>(id)];
}

// ---- Entry and opening ---------------------------------------------------------------------------

void PopupArenaManager::ShowArenaBtn() {
    // The answer may arrive after this object is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    const rs::Ref<PopupArenaManager> self(this);
    rs::GameServices::Authenticate([self](rs::SignInStatus status) {
        PopupArenaManager* arena = self.get();
        if (arena == nullptr || status != rs::SignInStatus::Success) {
            return;
        }
        const std::string id = rs::GameServices::Player().id;
        UserData profile = MyUserData::LoadUserData();
        // The saved id lets ShowDuelPopup repeat the block check and ShowTopPow find the player's
        // own row without asking the service again.
        profile.GooglePlayUserID = id;
        MyUserData::SaveUsetData(profile);
        const PlayModeControl* cache = Cache();
        // With no cache to ask, the button is shown; ShowDuelPopup makes the same check again once
        // the player taps.
        Show(arena->ShowDuelBtn, !(cache && cache->CheckBackList(id)));
    });
}

void PopupArenaManager::delayShowArenaVoid() {
    Show(ArenaLoading, true);
    StartRoutine(OpenAfterDelay());
}

rs::Routine PopupArenaManager::OpenAfterDelay() {
    co_await rs::WaitForSeconds(kOpenDelay);
    ShowDuelPopup();
}

void PopupArenaManager::ShowDuelPopup() {
    // The loading cover ends with the opening, whether the arena opens or refuses.
    Show(ArenaLoading, false);
    const UserData profile = MyUserData::LoadUserData();
    const PlayModeControl* cache = Cache();
    // The refusals go from block list to chapter to data, and the first that applies gives the
    // only message. Nothing has been opened at this point, so a refusal can simply return.
    if (cache && cache->CheckBackList(profile.GooglePlayUserID)) {
        ShowMessage(kBlockedText);
        return;
    }
    if (profile.LastUnlockChapter < UnlockLevel) {
        ShowMessage(rs::Localization::Get("Arena_needUnlock5"));
        return;
    }
    // Once the cache has reported its data ready, IsDataReady stays set and later openings skip
    // the question.
    if (!IsDataReady) {
        if (cache == nullptr || !cache->IsUserDataReady()) {
            ShowMessage(kNoDataText);
            return;
        }
        IsDataReady = true;
    }
    Show(ArenaPopup, true);
    Show(TankModelWarp, true);
    StartInit();
}

// The order matters: the start times of both countdowns are read before InitDuelRewardStatus can
// raise IsTimeRewardReady, because CheckTimeReminder would otherwise measure from a stale date.
// The podium and the duel list are built only while their flags are unset, whereas the counters
// and clocks are refreshed on each opening.
void PopupArenaManager::StartInit() {
    Play(kPopupCue);
    CheckTimeDuelReset();
    OldCollectTime = MyUserData::LoadUserData().DuelCollectTime;
    ReloadTop100IfShort();
    InitDuelRewardStatus();
    if (!isTop3Init) {
        InitTopInfo();
    }
    if (!IsDuelListInit) {
        InitListDuel(false);
    }
    // Writes the reward clock at once, so the panel does not show old text until the next Update.
    CheckTimeReminder();
}

void PopupArenaManager::ReloadTop100IfShort() {
    // A list longer than kTopRecordsReload is kept as it is. A shorter one is replaced by what the
    // cache holds now, which is an empty list if the cache has no answer.
    if (Top100.size() > static_cast<size_t>(kTopRecordsReload)) {
        return;
    }
    if (const PlayModeControl* cache = Cache()) {
        Top100 = cache->GetTop100Pow().value_or(std::vector<LeaderboarUserData>{});
    }
}

// ---- Duel list -----------------------------------------------------------------------------------

void PopupArenaManager::InitListDuel(bool reset) {
    RemoveChildren(WarpListDuel.get());
    // Returns before IsDuelListInit is set, so the next opening tries again when the cache was not
    // there yet.
    if (Cache() == nullptr) {
        return;
    }
    IsDuelListInit = true;
    const ListDuelSelect list = GetListDuelSelect(reset);
    if (list.ListUserSelect.empty()) {
        ShowMessage(kNoDataText);
        return;
    }
    if (!ListDuelPrefab || !WarpListDuel) {
        return;
    }
    for (size_t i = 0; i < list.ListUserSelect.size(); ++i) {
        const LeaderboarUserData& record = list.ListUserSelect[i];
        rs::GameObject* rowObject = rs::Instantiate(ListDuelPrefab.get(), WarpListDuel.get());
        rowObject->SetActive(true);
        DuelItem* row = rowObject->GetComponent<DuelItem>();
        if (row == nullptr) {
            // A template without a DuelItem leaves its copy in the list unfilled, and the
            // remaining records still get their rows.
            continue;
        }
        SetText(row->NameLvTxt, record.UserName + " Lv: " + std::to_string(record.Level));
        SetText(row->PowTxt, Number(record.PlayerPow));
        SetText(row->ScoreTxt, std::to_string(record.UserScore));
        if (row->AvataImg) {
            row->AvataImg->SetSprite(Avatar(record.AvataID));
        }
        row->Parrent = this;
        row->DuelUserData = record;
        row->Bind(*this);
        // ListWin runs parallel to ListUserSelect; an index past its end counts as not yet won.
        const bool won = i < list.ListWin.size() && list.ListWin[i];
        // An opponent gone from the cache or without a weapon has no tank to fight with.
        const bool fightable = GetWeaponByUid(record.Uid) != nullptr;
        Show(row->DuelBtn, !won && fightable);
        Show(row->ClearObj, won);
    }
}

ListDuelSelect PopupArenaManager::GetListDuelSelect(bool reset) const {
    rs::SaveStore& store = rs::SaveStore::Default();
    // The stored list is used again so that opponents and their win marks outlast a scene change.
    // A reset, a missing key or a record that cannot be read leads to a new draw, which overwrites
    // the stored one.
    if (!reset && store.HasKey(KeySave::DuelListUse)) {
        if (std::optional<ListDuelSelect> stored = store.GetRecord<ListDuelSelect>(KeySave::DuelListUse)) {
            return *stored;
        }
    }
    ListDuelSelect list;
    const PlayModeControl* cache = Cache();
    const std::vector<LeaderboarUserData> candidates =
        cache ? cache->GetListDuel(MyUserData::LoadUserData().PlayerLevel)
                    .value_or(std::vector<LeaderboarUserData>{})
              : std::vector<LeaderboarUserData>{};
    if (!candidates.empty()) {
        for (int pick = 0; pick < NumberDuelPlayer; ++pick) {
            // Draws are independent, so the same opponent can come up more than once, and three
            // candidates are enough to fill a longer list. The index relies on Range leaving out
            // its upper bound: with three candidates it must give 0, 1 or 2.
            const int index = rs::Random::Range(0, static_cast<int>(candidates.size()));
            list.ListUserSelect.push_back(candidates[static_cast<size_t>(index)]);
            list.ListWin.push_back(false);
        }
    }
    store.SetRecord(KeySave::DuelListUse, list);
    return list;
}

const MyIten* PopupArenaManager::GetWeaponByUid(const std::string& uid) const {
    const PlayModeControl* cache = Cache();
    const MyGameData* data = MyGameData::Load();
    if (cache == nullptr || data == nullptr) {
        return nullptr;
    }
    const LeaderboarUserData record = cache->GetLBUserDataByID(uid);
    // A lookup that finds no such player is recognised by a record whose Uid differs from the one
    // asked for.
    if (record.Uid != uid) {
        return nullptr;
    }
    // Returns the first item that the catalogue knows as a weapon; entries it cannot resolve are
    // passed over.
    for (const std::string& item : record.ListItemUse) {
        const MyIten* entry = GetItemValue::CatalogueItem(data, item, false);
        if (entry && entry->ItemType == EItemType::Weapon) {
            return entry;
        }
    }
    return nullptr;
}

void PopupArenaManager::StartDuelBattle(const std::string& uid) {
    PlayModeControl* request = Cache();
    // InitListDuel hides the duel button of an opponent without a weapon, but the cache is asked
    // again here because its data may have changed since the row was built.
    const MyIten* weapon = GetWeaponByUid(uid);
    if (request == nullptr || weapon == nullptr) {
        rs::DevLog().warn("arena: no weapon for opponent {}; no duel", uid);
        return;
    }
    request->DuelUidSelectBattle = uid;
    // TypeUnique counts from 1 and tank ids from 0, so a weapon with TypeUnique 3 selects tank 2.
    request->DuelUserTankID = static_cast<int>(weapon->TypeUnique) - 1;
    request->_PlayMode = MyPlayMode::DuelMode;
    rs::Analytics::LogEvent("DuelBattle", "DuelBattle",
                            "DuelNum: " + std::to_string(MyUserData::LoadUserData().DuelStartNum));
    rs::SceneManager::LoadScene(kRunScene);
    // Puts the game back to normal speed, whatever time scale was set before the duel.
    rs::Time::SetTimeScale(1);
}

// ---- Refresh and the 12-win reward ----------------------------------------------------------------

void PopupArenaManager::ResetListDuel() {
    UserData profile = MyUserData::LoadUserData();
    // A full counter marks the free refresh of the period. Using it lowers the counter by one, so
    // the next tap falls through to the paid path below.
    if (profile.DuelResetNum == kFreeRefreshes) {
        profile.DuelResetNum = kFreeRefreshes - 1;
        MyUserData::SaveUsetData(profile);
        InitListDuel(true);
        InitDuelRewardStatus();
        return;
    }
    if (profile.DuelResetNum <= 0) {
        return;  // the button is hidden: nothing is left this period
    }
    // The balance is tested before anything is changed, so a refusal costs neither gems nor a
    // refresh.
    if (Wallet::GetCurrency(kGemId) < kRefreshGems) {
        ShowMessage(rs::Localization::Get("Txt_NotRes"));
        return;
    }
    rs::Analytics::LogEvent("DuelReset80Gem", "DuelReset80Gem", "DuelReset80Gem");
    profile.DuelResetNum -= 1;
    // Saved before InitDuelRewardStatus runs, since that method loads the profile afresh and would
    // otherwise show the old count.
    MyUserData::SaveUsetData(profile);
    Wallet::SetCurrency(kGemId, Wallet::GetCurrency(kGemId) - kRefreshGems);
    RefreshTopBar();
    InitDuelRewardStatus();
    InitListDuel(true);
}

// Derives the reward widgets from two saved values. Below kRewardWins neither button nor clock
// shows; at or above it the collect button shows until DuelRewardReady is set, and after that the
// clock does.
void PopupArenaManager::InitDuelRewardStatus() {
    const UserData profile = MyUserData::LoadUserData();
    Show(ResetListBtn, profile.DuelResetNum > 0);
    // The price follows the same test as ResetListDuel: a full counter means that the next refresh
    // is free and reads x0.
    SetText(ResetGemTxt, profile.DuelResetNum == kFreeRefreshes ? "x0" : "x" + std::to_string(kRefreshGems));
    SetText(DuelNumTxt, std::to_string(profile.DuelWinNum) + "/" + std::to_string(kRewardWins));
    if (profile.DuelWinNum >= kRewardWins) {
        // DuelRewardReady means that the reward has already been collected and the wait for the
        // next round is running.
        if (profile.DuelRewardReady) {
            Show(CollectRewardBtn, false);
            Show(WarpReward, false);
            Show(TimeNextObj, true);
            IsTimeRewardReady = true;
        } else {
            Show(CollectRewardBtn, true);
            Show(TimeNextObj, false);
            IsTimeRewardReady = false;
        }
    } else {
        Show(CollectRewardBtn, false);
        Show(TimeNextObj, false);
        IsTimeRewardReady = false;
    }
}

void PopupArenaManager::DuelCollectReward() {
    UserData profile = MyUserData::LoadUserData();
    // Refuses a second tap after collecting as well as a tap before enough wins, so one round pays
    // out once.
    if (profile.DuelRewardReady || profile.DuelWinNum < kRewardWins) {
        return;
    }
    rs::Analytics::LogEvent("DuelCollectReward", "DuelCollectReward", "Reward500Gem");
    Wallet::AddCurrency(kGemId, kRewardGems);
    profile.DuelRewardReady = true;
    profile.DuelCollectTime = rs::DateTime::Now();
    // OldCollectTime is the copy that CheckTimeReminder measures from; it must change together
    // with the saved date, or the clock would run from the previous collection.
    OldCollectTime = profile.DuelCollectTime;
    MyUserData::SaveUsetData(profile);
    Show(TimeNextObj, true);
    IsTimeRewardReady = true;
    Show(CollectRewardBtn, false);
    Show(WarpReward, false);
    RefreshTopBar();
    if (CollectGemFx* effects = CollectGemFx::_instant.get()) {
        effects->ShowGoldFx();
    }
    Play(kCollectCue);
}

std::string PopupArenaManager::DayClock(rs::TimeSpan span) {
    // A span that has run out counts as zero, so the clock never shows negative parts.
    const long long total = std::max<long long>(0, span.totalMilliseconds() / 1000);
    char text[48];
    // Days, hours, minutes and seconds: 90061 seconds give 1 day, 1 hour, 1 minute and 1 second,
    // printed as 01:01:01:01.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld:%02lld", total / 86400, total / 3600 % 24,
                  total / 60 % 60, total % 60);
    return text;
}

std::string PopupArenaManager::HourClock(rs::TimeSpan span) {
    const long long total = std::max<long long>(0, span.totalMilliseconds() / 1000);
    char text[48];
    // Whole days drop out of this form: 90061 seconds print as 01:01:01.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600 % 24, total / 60 % 60, total % 60);
    return text;
}

void PopupArenaManager::CheckTimeReminder() {
    if (!IsTimeRewardReady) {
        return;
    }
    // What is left is the full wait minus the time since collecting. With a wait of 24 hours and
    // 23 hours gone, one hour remains and the clock reads 00:01:00:00.
    const rs::TimeSpan remaining =
        rs::TimeSpan::FromHours(ResetDuelRewardHours) - (rs::DateTime::Now() - OldCollectTime);
    SetText(TimeDuelAgainTxt, DayClock(remaining));
    // Below one second the clock already shows zeros, as 999 ms divides down to 0 seconds, so the
    // new round starts then.
    if (remaining.totalMilliseconds() < 1000) {
        ResetDuelReward();
    }
}

void PopupArenaManager::ResetDuelReward() {
    UserData profile = MyUserData::LoadUserData();
    profile.DuelWinNum = 0;
    profile.DuelRewardReady = false;
    // Stops Update from checking this countdown, which would otherwise reset the round again on
    // the next frame.
    IsTimeRewardReady = false;
    MyUserData::SaveUsetData(profile);
    Show(TimeNextObj, false);
    Show(WarpReward, true);
    Show(CollectRewardBtn, false);
    SetText(DuelNumTxt, "0/" + std::to_string(kRewardWins));
}

void PopupArenaManager::CheckTimeDuelReset() {
    UserData profile = MyUserData::LoadUserData();
    // The first opening starts the refresh period now and saves that moment. Later openings read
    // the saved date, so time also counts while the game is closed.
    if (profile.IsFirstDuelOpen) {
        profile.IsFirstDuelOpen = false;
        profile.DuelDateReset = rs::DateTime::Now();
        OldDuelResetTime = profile.DuelDateReset;
        MyUserData::SaveUsetData(profile);
    } else {
        OldDuelResetTime = profile.DuelDateReset;
    }
    // Lets Update run the refresh countdown from here on; OldDuelResetTime has been set on both
    // paths above.
    TimeDuelReady = true;
}

void PopupArenaManager::checkCooldownResetDuel() {
    const rs::TimeSpan remaining =
        rs::TimeSpan::FromHours(NextUpdateHours) - (rs::DateTime::Now() - OldDuelResetTime);
    SetText(CooldownResetTimeDuelTxt,
            rs::Localization::Get("Txt_refeshCooldown") + ": " + HourClock(remaining));
    // A period that ended while the game was closed gives a negative remainder, so it is caught by
    // the first check after opening.
    if (remaining.totalMilliseconds() < 1000) {
        ResetDuelBtn();
    }
}

void PopupArenaManager::ResetDuelBtn() {
    UserData profile = MyUserData::LoadUserData();
    // The new period starts now and not at the end of the old one, so several missed periods still
    // bring a single reset.
    profile.DuelDateReset = rs::DateTime::Now();
    OldDuelResetTime = profile.DuelDateReset;
    // A full counter also makes the next refresh free, because ResetListDuel and the price text
    // both compare with this value.
    profile.DuelResetNum = kFreeRefreshes;
    Show(ResetListBtn, true);
    MyUserData::SaveUsetData(profile);
    InitDuelRewardStatus();
}

// ---- Podium --------------------------------------------------------------------------------------

int PopupArenaManager::GetTankItemID(const std::vector<std::string>& items) const {
    const MyGameData* data = MyGameData::Load();
    int tank = -1;
    if (data == nullptr) {
        return tank;
    }
    // The loop runs to the end, so with several weapons the last one decides. The result is an
    // index from 0, or -1 if no weapon is found.
    for (const std::string& item : items) {
        const MyIten* entry = GetItemValue::CatalogueItem(data, item, false);
        if (entry && entry->ItemType == EItemType::Weapon) {
            tank = static_cast<int>(entry->TypeUnique) - 1;
        }
    }
    return tank;
}

void PopupArenaManager::InitTopInfo() {
    // Set first and tested by StartInit, so the podium models are created in one pass and not
    // again on each opening.
    isTop3Init = true;
    ReloadTop100IfShort();
    const MyGameData* data = MyGameData::Load();
    for (size_t i = 0; i < ListTopTankInfo.size(); ++i) {
        TopTankInfo* place = ListTopTankInfo[i].get();
        if (place == nullptr) {
            continue;
        }
        // A place without a record stays hidden.
        const bool filled = i < Top100.size() && data != nullptr;
        place->gameObject()->SetActive(filled);
        if (filled) {
            FillPodiumPlace(*place, Top100[i], *data, i);
        }
    }
}

void PopupArenaManager::FillPodiumPlace(TopTankInfo& place, const LeaderboarUserData& record,
                                        const MyGameData& data, size_t index) {
    place.parrent = this;
    place.LbUserData = record;
    place.Bind(*this);
    // The podium's 3D spots stand under the model holder, one per place, where a place names none.
    rs::Transform* spot = place.TankModel ? place.TankModel.get() : nullptr;
    // The place's number is used as a child index, so the spots have to be the holder's first
    // children, in podium order.
    if (spot == nullptr && warpTankModel && index < static_cast<size_t>(warpTankModel->childCount())) {
        spot = warpTankModel->GetChild(static_cast<int>(index));
    }
    if (spot) {
        // The spot is only a marker for position, rotation and scale, so it is hidden even when no
        // model can be placed on it.
        spot->gameObject()->SetActive(false);
    }
    const int tank = GetTankItemID(record.ListItemUse);
    // GetTankItemID may return -1 or an index beyond the model list; both leave the place with its
    // texts and items but without a tank.
    if (tank >= 0 && static_cast<size_t>(tank) < data.allTankModels.size() &&
        data.allTankModels[static_cast<size_t>(tank)] && warpTankModel && spot) {
        rs::GameObject* model =
            rs::Instantiate(data.allTankModels[static_cast<size_t>(tank)].get(), warpTankModel.get());
        rs::Transform* placed = model->transform();
        // The model is a sibling of the spot under the holder, so the spot's local scale can be
        // copied as it stands.
        placed->SetPositionAndRotation(spot->position(), spot->rotation());
        placed->SetLocalScale(spot->localScale());
        model->SetActive(true);
        SwingModel(*model);
        podiumModels_.emplace_back(model);
    }
    SetText(place.PowPlayer, Number(record.PlayerPow));
    SetText(place.NamePlayer, record.UserName);
    for (size_t j = 0; j < place.ListFrame.size(); ++j) {
        // Frame, picture and level text j belong to the j-th item of the record. Frames beyond the
        // last item, or with an item the catalogue does not know, get no entry and are hidden.
        const std::string* item = j < record.ListItemUse.size() ? &record.ListItemUse[j] : nullptr;
        const MyIten* entry = item ? GetItemValue::CatalogueItem(&data, *item, false) : nullptr;
        if (place.ListFrame[j]) {
            place.ListFrame[j]->gameObject()->SetActive(entry != nullptr);
            if (entry) {
                place.ListFrame[j]->SetSprite(ItemSprites::Frame(GetItemValue::RarityID(*item)));
            }
        }
        if (entry && j < place.ListThump.size() && place.ListThump[j]) {
            place.ListThump[j]->SetSprite(ItemSprites::Picture(*entry));
        }
        if (entry && j < place.ListTxtLv.size()) {
            SetText(place.ListTxtLv[j], "Lv: " + std::to_string(GetItemValue::ItemLevel(*item)));
        }
    }
}

void PopupArenaManager::SwingModel(rs::GameObject& model) const {
    const TankModel* tank = model.GetComponent<TankModel>();
    // Turns the tank's own pivot where the model names one, and the whole model otherwise.
    rs::Transform* pivot = tank && tank->TankPivoit ? tank->TankPivoit.get() : model.transform();
    // Angle, duration and delay are drawn per model, so the tanks on the podium do not swing in
    // step.
    const float angle = static_cast<float>(rs::Random::Range(-55, 55));
    const float seconds = rs::Random::Range(2.0f, 3.0f);
    const float delay = rs::Random::Range(0.1f, 1.0f);
    // The angle is added to the starting rotation and the tween runs back and forth without end: a
    // pivot at 10 degrees with an angle of 30 swings between 10 and 40, apart from the overshoot
    // of the elastic ease.
    rs::Tweens::LocalRotate(pivot, {0, angle, 0}, seconds)
        .SetRelative()
        .SetLoops(-1, rs::LoopType::Yoyo)
        .SetEase(rs::Ease::InOutElastic)
        .SetDelay(delay);
}

// ---- Leaderboard ---------------------------------------------------------------------------------

void PopupArenaManager::ShowLeaderBoardClick() {
    Show(ArenaLoading, true);
    StartRoutine(BoardAfterDelay());
}

rs::Routine PopupArenaManager::BoardAfterDelay() {
    // The loading cover raised by ShowLeaderBoardClick stays up during this wait and comes down
    // just before the board appears.
    co_await rs::WaitForSeconds(kBoardDelay);
    Show(ArenaLoading, false);
    Show(Top50Popup, true);
    Show(Top3InfoPrefab, false);
    Play(kPopupCue);
    ShowTopPow();
}

void PopupArenaManager::ShowTopPow() {
    // Once the flag is set, further calls return before touching the rows, so reopening the board
    // or tapping the tab does not build them again.
    if (IsPowTab) {
        return;
    }
    IsPowTab = true;
    RemoveChildren(WarpLeaderBoard.get());
    FillMeUi();
    ReloadTop100IfShort();
    if (!TopPowItemPrefab || !WarpLeaderBoard) {
        return;
    }
    const std::string own = MyUserData::LoadUserData().GooglePlayUserID;
    for (size_t i = 0; i < Top100.size(); ++i) {
        const LeaderboarUserData& record = Top100[i];
        rs::GameObject* rowObject = rs::Instantiate(TopPowItemPrefab.get(), WarpLeaderBoard.get());
        rowObject->SetActive(true);
        LeaderboardItem* row = rowObject->GetComponent<LeaderboardItem>();
        if (row == nullptr) {
            continue;
        }
        if (row->AvataImg) {
            row->AvataImg->SetSprite(Avatar(record.AvataID));
        }
        SetText(row->NameLv, "Lv:" + std::to_string(record.Level) + " - " + record.UserName);
        SetText(row->RightScoreNum, Number(record.PlayerPow));
        SetText(row->LeftScoreNum, std::to_string(record.UserScore));
        // Positions count from 0 and ranks from 1, so the first record shows rank 1.
        SetText(row->SttTxt, std::to_string(i + 1));
        row->IDItem = static_cast<int>(i);
        row->LbUserData = record;
        row->Parrent = this;
        row->Bind(*this);
        // Both marks are set on each row, on or off, so the state of the template does not matter.
        const bool mine = record.Uid == own;
        Show(row->Mebg, mine);
        Show(row->MeTitle, mine);
    }
}

std::string PopupArenaManager::RankText(int rank) {
    // Rank 7 reads 7+, and a rank above kShownRanks reads 100+.
    return rank > kShownRanks ? "100+" : std::to_string(rank) + "+";
}

void PopupArenaManager::FillMeUi() {
    MeUiObject* me = MeUi.get();
    if (me == nullptr) {
        return;
    }
    const UserData profile = MyUserData::LoadUserData();
    SetText(me->UserName, "Lv: " + std::to_string(profile.PlayerLevel) + " - " + profile.PlayerName);
    // Power is taken from the current totals, so it can differ from the PlayerPow in the player's
    // row on the board.
    SetText(me->PowNum, Number(SettingControl::CurrentTotals().power));
    SetText(me->scoreNumTxt, std::to_string(profile.PlayerLeaderBoardScore));
    if (me->AvataUser) {
        me->AvataUser->SetSprite(Avatar(profile.PlayerAvataID));
    }
    const std::string id = rs::GameServices::Player().id;
    // Without a signed-in player there is no id to look up, and the rank text is left alone. With
    // an id but no cache, the text is made from kNoRank.
    if (!id.empty()) {
        const PlayModeControl* cache = Cache();
        SetText(me->RankNumTxt, RankText(cache ? cache->GetRankInLeaderboard(id) : PlayModeControl::kNoRank));
    }
}

// ---- Info popup ----------------------------------------------------------------------------------

void PopupArenaManager::ShowPopupInfo(const LeaderboarUserData& record) {
    ::PopupLbUser* popup = PopupLbUser.get();
    if (popup == nullptr) {
        return;
    }
    // The podium's models stand outside the panels, so they are hidden here and come back in
    // CloseInfoPopup.
    Show(TankModelWarp, false);
    Play(kPopupCue);
    popup->gameObject()->SetActive(true);
    popup->LbUserData = record;
    if (popup->AvataUser) {
        popup->AvataUser->SetSprite(Avatar(record.AvataID));
    }
    SetText(popup->UserNameTxt, record.UserName);
    SetText(popup->LevelTxt, "Lv: " + std::to_string(record.Level));
    SetText(popup->PowerTxt, "Pow:" + Number(record.PlayerPow));
    SetText(popup->HpTxt, "HP: " + Number(record.PlayerHp));
    SetText(popup->AtkTxt, "ATK: " + Number(record.PlayerAtk));
    SetText(popup->ChapterTxt,
            rs::Localization::Get("Txt_chapter") + ": " + std::to_string(record.LastLevelUnlock));
    // The icons of the player shown before go first, since FillListItemInfo only adds to the
    // holder.
    RemoveChildren(popup->WarpItem.get());
    for (const std::string& item : record.ListItemUse) {
        FillListItemInfo(item);
    }
    StartRoutine(SortAfterDelay());
}

rs::Routine PopupArenaManager::SortAfterDelay() {
    // Sorting waits until after the icons have been created, and works on whatever the holder
    // contains when the delay ends.
    co_await rs::WaitForSeconds(kSortDelay);
    SortItemList();
}

void PopupArenaManager::FillListItemInfo(const std::string& record) {
    ::PopupLbUser* popup = PopupLbUser.get();
    const MyGameData* data = MyGameData::Load();
    const MyIten* entry = data ? GetItemValue::CatalogueItem(data, record, false) : nullptr;
    // An item that the catalogue does not know gets no icon, and the others are still shown.
    if (popup == nullptr || entry == nullptr || !popup->LBUserItemPrefab || !popup->WarpItem) {
        return;
    }
    rs::GameObject* iconObject = rs::Instantiate(popup->LBUserItemPrefab.get(), popup->WarpItem.get());
    iconObject->SetActive(true);
    LBUserItem* icon = iconObject->GetComponent<LBUserItem>();
    if (icon == nullptr) {
        return;
    }
    icon->Parrent = popup->gameObject();
    icon->_MyIten = entry;
    icon->ItemID = GetItemValue::ItemDataID(record);
    icon->ItemLevel = GetItemValue::ItemLevel(record);
    const int rarity = GetItemValue::RarityID(record);
    // The rarity is an index into the frames; a value outside them leaves the template's
    // background in place.
    if (icon->ItemBg && rarity >= 0 && static_cast<size_t>(rarity) < icon->SpriteBgImg.size()) {
        icon->ItemBg->SetSprite(icon->SpriteBgImg[static_cast<size_t>(rarity)]);
    }
    if (icon->ItemThump) {
        icon->ItemThump->SetSprite(ItemSprites::Picture(*entry));
    }
    icon->ItemTypeSprite = ItemSprites::TypeIcon(*entry);
    if (icon->ItemType) {
        icon->ItemType->SetSprite(icon->ItemTypeSprite);
    }
    SetText(icon->ItemLevelTxt, "Lv: " + std::to_string(icon->ItemLevel));
    // The top-item mark starts at TypeUnique 6: a 5 hides it, a 6 shows it.
    Show(icon->SSimage, entry->TypeUnique >= 6);
}

void PopupArenaManager::SortItemList() {
    // The leading :: names the type, because inside this class the member PopupLbUser hides it.
    const ::PopupLbUser* popup = PopupLbUser.get();
    if (popup == nullptr || !popup->WarpItem) {
        return;
    }
    // Types are listed in reverse of the order on screen, because each icon found is moved to the
    // front. With one icon of each type, Accelerator moves first and ends up last, while Weapon
    // moves last and ends up first.
    constexpr std::array<EItemType, 6> kSeek = {EItemType::Accelerator, EItemType::Energy, EItemType::Shield,
                                                EItemType::Gear,        EItemType::Core,   EItemType::Weapon};
    size_t seeking = 0;
    for (int pass = 0; pass < 6 && seeking < kSeek.size(); ++pass) {
        // Walks a copy of the children, since SetAsFirstSibling reorders the holder's own list.
        for (rs::Transform* child : std::vector<rs::Transform*>(popup->WarpItem->children())) {
            const LBUserItem* icon = child->gameObject()->GetComponent<LBUserItem>();
            if (icon && icon->_MyIten && icon->_MyIten->ItemType == kSeek[seeking]) {
                child->SetAsFirstSibling();
                ++seeking;
                // One icon is moved per pass, and the next pass starts over from the new order.
                break;
            }
        }
    }
}

void PopupArenaManager::CloseInfoPopup() {
    // Undoes the hiding done by ShowPopupInfo.
    Show(TankModelWarp, true);
    if (PopupLbUser) {
        PopupLbUser->gameObject()->SetActive(false);
    }
}

void PopupArenaManager::SetDummyData() {
    Show(ShowDuelBtn, true);
    // The fixed values overwrite the saved profile and stay after a restart; a player already at
    // chapter 9 would go back to 7.
    UserData profile = MyUserData::LoadUserData();
    profile.PlayerExp = 4100;
    profile.LastUnlockChapter = 7;
    MyUserData::SaveUsetData(profile);
}
