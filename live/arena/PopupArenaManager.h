/*
 * Declares the component behind the arena screens: scene references, tuning constants, run-time
 * flags and the methods that work on them. Other components reach it through the shared _instance
 * reference or one handed to them, as a podium place does when a click on it calls ShowPopupInfo.
 * The scene references are listed in RS_FIELDS, while the state that follows it is not. Top100
 * holds records by value, so a place or popup that keeps a record keeps its own copy. The flags
 * are members of the component and start false with each new one.
 */
#pragma once

#include <string>
#include <vector>

#include "core/services/LeaderboarUserData.h"
#include "core/services/ListDuelSelect.h"
#include "live/arena/DuelItem.h"
#include "live/arena/LBUserItem.h"
#include "live/arena/LeaderboardItem.h"
#include "live/arena/MeUiObject.h"
#include "live/arena/PopupLbUser.h"
#include "live/arena/TopTankInfo.h"
#include "platform/data/DateTime.h"
#include "platform/data/TimeSpan.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// Forward declarations are enough here, because this header uses MyIten only behind a pointer and
// MyGameData only behind a reference. A source file that reads their fields has to include the
// full definitions.
struct MyIten;
struct MyGameData;

// The arena of the menu: duels against other players' published tanks from the local opponent
// cache, a persisted list of six opponents with three refreshes per 8-hour period, the 12-win
// reward of 500 gems with its 48-hour wait, the top-three podium and the power leaderboard.
class PopupArenaManager : public rs::Component {
    RS_COMPONENT(PopupArenaManager, rs::Component)
public:
    static constexpr int NumberDuelPlayer = 6;
    static constexpr int UnlockLevel = 7;
    // A full wait of 48 hours needs the day field: in the form of DayClock it reads 02:00:00:00.
    // The 8 hours of NextUpdateHours fit the form of HourClock as 08:00:00.
    static constexpr double ResetDuelRewardHours = 48;
    static constexpr double NextUpdateHours = 8;
    static constexpr int kRewardWins = 12;
    static constexpr int kRewardGems = 500;
    static constexpr int kRefreshGems = 80;
    static constexpr int kFreeRefreshes = 3;
    // Goes with the wording of RankText: rank 57 reads "57+", and rank 250 reads "100+". Ranks 100
    // and 101 therefore look the same on screen.
    static constexpr int kShownRanks = 100;
    static constexpr float kOpenDelay = 0.6f;
    static constexpr float kBoardDelay = 0.5f;
    static constexpr float kBackDelay = 0.1f;
    static constexpr float kSortDelay = 0.02f;
    static constexpr int kTopRecordsReload = 10;  // Top100 is read again while it holds no more
    static constexpr const char* kBlockedText = "Cheating player detected!";
    static constexpr const char* kNoDataText = "No data available. Please try again later!";

    // An inline static has one definition across all files that include this header, so no source
    // file has to define it. It starts empty, so a reader has to test it before use.
    static inline rs::Ref<PopupArenaManager> _instance;

    rs::Ref<rs::Button> ShowDuelBtn;
    rs::Ref<rs::GameObject> ArenaLoading;
    rs::Ref<rs::GameObject> ArenaPopup;
    rs::Ref<rs::GameObject> Top50Popup;
    rs::Ref<rs::Button> ShowLeaderboardBtn;
    rs::Ref<rs::Button> TabTopPow;
    rs::Ref<rs::GameObject> Top3InfoPrefab;
    std::vector<rs::Ref<TopTankInfo>> ListTopTankInfo;
    rs::Ref<rs::Transform> warpTankModel;
    rs::Ref<rs::GameObject> TankModelWarp;
    rs::Ref<rs::Transform> WarpListDuel;
    rs::Ref<rs::GameObject> ListDuelPrefab;
    rs::Ref<rs::Transform> WarpLeaderBoard;
    rs::Ref<rs::GameObject> TopPowItemPrefab;
    rs::Ref<MeUiObject> MeUi;
    // The leading :: is needed because the member has the same name as its type. Without it, the
    // name would mean the type first and the member afterwards within one class, which C++ does
    // not allow.
    rs::Ref<::PopupLbUser> PopupLbUser;
    rs::Ref<rs::Button> ResetListBtn;
    rs::Ref<rs::Text> ResetGemTxt;
    rs::Ref<rs::Text> CooldownResetTimeDuelTxt;
    rs::Ref<rs::GameObject> WarpReward;
    rs::Ref<rs::Button> CollectRewardBtn;
    rs::Ref<rs::Text> DuelNumTxt;
    rs::Ref<rs::GameObject> TimeNextObj;
    rs::Ref<rs::Text> TimeDuelAgainTxt;
    rs::Ref<rs::Button> BtnBackAll;
    rs::Ref<rs::Button> BtnBackTop50;
    rs::Ref<rs::Button> TabTopScore;
    rs::Ref<rs::GameObject> TopScoreItemPrefab;
    rs::Ref<rs::Text> WinDuelTxt;
    rs::Ref<rs::Text> GemRewardTxt;
    rs::Ref<rs::Text> YourRankTxt;
    // With 24 pictures the valid indexes run from 0 to 23.
    std::vector<std::string> ListAvata;  // avatar pictures by index, at least 24
    // The home tab's place for the entry button; the button stays where it is when it is missing.
    std::string EntrySlot;
    // Each reference declared above appears in this list, and so do ListAvata and EntrySlot. A new
    // scene reference has to be declared and also added here.
    RS_FIELDS(RS_F(ShowDuelBtn), RS_F(ArenaLoading), RS_F(ArenaPopup), RS_F(Top50Popup),
              RS_F(ShowLeaderboardBtn), RS_F(TabTopPow), RS_F(Top3InfoPrefab), RS_F(ListTopTankInfo),
              RS_F(warpTankModel), RS_F(TankModelWarp), RS_F(WarpListDuel), RS_F(ListDuelPrefab),
              RS_F(WarpLeaderBoard), RS_F(TopPowItemPrefab), RS_F(MeUi), RS_F(PopupLbUser),
              RS_F(ResetListBtn), RS_F(ResetGemTxt), RS_F(CooldownResetTimeDuelTxt), RS_F(WarpReward),
              RS_F(CollectRewardBtn), RS_F(DuelNumTxt), RS_F(TimeNextObj), RS_F(TimeDuelAgainTxt),
              RS_F(BtnBackAll), RS_F(BtnBackTop50), RS_F(TabTopScore), RS_F(TopScoreItemPrefab),
              RS_F(WinDuelTxt), RS_F(GemRewardTxt), RS_F(YourRankTxt), RS_F(ListAvata), RS_F(EntrySlot))

    float TimeSecond = 1;
    // Filling this vector again invalidates references and pointers to its records. Code that
    // needs a record beyond the current call should hold a copy, as TopTankInfo does in
    // LbUserData.
    std::vector<LeaderboarUserData> Top100;
    rs::DateTime OldDuelResetTime;
    rs::DateTime OldCollectTime;
    // These flags live only in memory and are not in RS_FIELDS, so a newly created component
    // begins with all of them false.
    bool IsTimeRewardReady = false;
    bool TimeDuelReady = false;
    bool IsDataReady = false;
    bool isTop3Init = false;
    bool IsDuelListInit = false;
    bool IsPowTab = false;
    bool IsLeaderBoardShow = false;
    bool IsCharInfoPopupShow = false;
    bool isItemInfoShow = false;

    void ShowArenaBtn();
    void delayShowArenaVoid();
    void ShowDuelPopup();
    void StartInit();
    void InitListDuel(bool reset);
    // Returns the list by value and is const, so asking for a reset list does not by itself change
    // this component's members.
    ListDuelSelect GetListDuelSelect(bool reset) const;
    void StartDuelBattle(const std::string& uid);
    const MyIten* GetWeaponByUid(const std::string& uid) const;
    void ResetListDuel();
    void InitDuelRewardStatus();
    void DuelCollectReward();
    void CheckTimeReminder();
    void ResetDuelReward();
    void CheckTimeDuelReset();
    void checkCooldownResetDuel();
    void ResetDuelBtn();
    void InitTopInfo();
    int GetTankItemID(const std::vector<std::string>& items) const;
    void ShowLeaderBoardClick();
    void ShowTopPow();
    void FillMeUi();
    // Public because TopTankInfo calls it from its button, passing the record stored in the
    // clicked place. The parameter refers to the caller's record and is not a copy.
    void ShowPopupInfo(const LeaderboarUserData& record);
    void FillListItemInfo(const std::string& record);
    void SortItemList();
    void CloseInfoPopup();
    void ShowMessage(const std::string& text) const;
    void SetDummyData();

    // "dd:hh:mm:ss" and "hh:mm:ss" of a remaining span; a span below zero reads as zero.
    static std::string DayClock(rs::TimeSpan span);
    static std::string HourClock(rs::TimeSpan span);
    // "100+" past the shown ranks, else the rank and "+".
    static std::string RankText(int rank);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BindButtons();
    void PlaceEntryButton();
    void RegisterBackKey();
    void ReloadTop100IfShort();
    // The place comes in as a plain reference, so the caller has to check its entry of
    // ListTopTankInfo for null before the call.
    void FillPodiumPlace(TopTankInfo& place, const LeaderboarUserData& record, const MyGameData& data,
                         size_t index);
    void SwingModel(rs::GameObject& model) const;
    std::string Avatar(int id) const;
    rs::Routine OpenAfterDelay();
    rs::Routine BoardAfterDelay();
    rs::Routine BackAfterDelay();
    rs::Routine SortAfterDelay();

    // Holds the podium's model objects apart from ListTopTankInfo, whose entries are the places
    // themselves. It is run-time state and is not in RS_FIELDS.
    std::vector<rs::Ref<rs::GameObject>> podiumModels_;
};
