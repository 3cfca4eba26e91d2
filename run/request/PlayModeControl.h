#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/framework/hooks/RunRequestHook.h"
#include "core/services/LeaderboarUserData.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "run/request/MyPlayMode.h"
#include "run/request/PreScrene.h"

struct MyIten;

// The run request: the one object that outlives scene loads. Menu screens write which run to play,
// the run scene reads it and writes back what the menu must do on return. It also keeps the arena's
// opponent cache in the save store and answers the arena's queries over it.
class PlayModeControl : public rs::Component, public Corvex::RunRequestHook {
    RS_COMPONENT(PlayModeControl, rs::Component)
public:
    static constexpr int kCacheHours = 48;
    static constexpr int kTopCount = 100;
    static constexpr int kNoRank = 1000;
    static constexpr int kAvatarCount = 24;
    static constexpr int kDuelLevelSpan = 3;
    static constexpr size_t kEnoughDuelOpponents = 9;

    // What a run reads of the request, with the fall-backs of a run scene loaded on its own.
    struct Request {
        MyPlayMode mode = MyPlayMode::NomalMode;
        int level = 0;
    };

    PreScrene _PreScrene = PreScrene::NewOpen;
    static inline rs::Ref<PlayModeControl> _instance;
    MyPlayMode _PlayMode = MyPlayMode::NomalMode;
    int LevelSelect = 0;  // chapter number from 1
    bool IsInGameItemCollect = false;
    int NumItemCollect = 0;
    // Entries of the loaded game database, which lives for the whole process.
    const MyIten* ItemReward1 = nullptr;
    const MyIten* ItemReward2 = nullptr;
    std::string MyUid;
    bool IsUnlockNewChapter = false;
    std::string DuelUidSelectBattle = "None";
    int DuelUserTankID = 3;
    bool IsGoogleLogin = false;
    std::vector<std::string> BlackListUser;
    RS_FIELDS(RS_F(_PreScrene), RS_F(_PlayMode), RS_F(LevelSelect), RS_F(IsInGameItemCollect),
              RS_F(NumItemCollect), RS_F(MyUid), RS_F(IsUnlockNewChapter), RS_F(DuelUidSelectBattle),
              RS_F(DuelUserTankID), RS_F(IsGoogleLogin), RS_F(BlackListUser))

    // The instance's mode and level; without one a campaign run of the profile's selected chapter.
    static Request Current();

    bool Exists() const override { return true; }
    int PlayMode() const override { return static_cast<int>(_PlayMode); }

    // The opponent cache. Each query reads the store afresh.
    void SaveAllUserData(std::vector<LeaderboarUserData> list) const;
    bool CheckDateLeaderBoardSave() const;
    bool IsUserDataReady() const;
    std::optional<std::vector<LeaderboarUserData>> GetTop100Pow() const;
    std::optional<std::vector<LeaderboarUserData>> GetListDuel(int level) const;
    int GetRankInLeaderboard(const std::string& uid) const;
    LeaderboarUserData GetLBUserDataByID(const std::string& uid) const;
    bool CheckBackList(const std::string& uid) const;
    std::vector<LeaderboarUserData> RemoveBlackList(std::vector<LeaderboarUserData> list) const;

    // Strongest first; equal powers keep their order and a power that is not a number comes last.
    static void SortByPower(std::vector<LeaderboarUserData>& list);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::vector<LeaderboarUserData> StoredList();
    // The stored list without blocked players, or none while nothing is stored.
    std::optional<std::vector<LeaderboarUserData>> FilteredList() const;
    static std::vector<LeaderboarUserData> WithLevels(const std::vector<LeaderboarUserData>& list, int lowest,
                                                      int highest);
    void LoadBlackList();
};
