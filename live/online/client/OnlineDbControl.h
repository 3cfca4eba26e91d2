#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/services/LeaderboarUserData.h"
#include "platform/net/HttpCalls.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameServices.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

struct MyGameData;

// The menu's online record client. Each menu visit, 0.5 s after it comes up, it publishes the
// player's own record after a newly unlocked chapter above 3, and downloads other players into the
// opponent cache when the cache is missing or 48 hours old and a chapter above 6 is unlocked.
// Each path signs in by itself; every answer arrives on the main thread. Nothing here is shown
// to the player: outcomes go to the developer log.
class OnlineDbControl : public rs::Component {
    RS_COMPONENT(OnlineDbControl, rs::Component)
public:
    static constexpr float kStartDelaySeconds = 0.5f;
    static constexpr int kPublishAboveChapter = 3;
    static constexpr int kDownloadAboveChapter = 6;
    static constexpr int kTopPowerCount = 250;
    static constexpr int kLevelCount = 30;
    static constexpr int kLevelSpan = 3;  // levels L, L + 1 and L + 2
    static constexpr int kAnswerCount = 1 + kLevelSpan;
    static constexpr const char* kNode = "/v1/allusers";

    static inline rs::Ref<OnlineDbControl> _instance;

    std::string PlayerID = "TestID";                 // the signed-in player's id
    std::string PlayerDisplayName = "TestUserName";  // the signed-in player's display name
    std::vector<LeaderboarUserData> AllUserLoaded;   // the records of this visit's answers so far
    int TotalLoadTime = 0;                           // the answers counted so far

    // Sign-in results: the publication path's and the download path's.
    void scuccessCallBack(rs::SignInStatus status);
    void scuccessCallBackLoadData(rs::SignInStatus status);
    void SaveRealtimeDatabase();
    void LoadRealtimeDatabase();
    // Writes the player's record over its child, registering the player first when the account
    // keeps no token yet; the new-chapter flag is cleared once the write is stored.
    void SavePlayerDataNew();
    // The player's own record from the profile and the tank totals last computed.
    LeaderboarUserData GetLBData() const;
    // The 250 highest powers and 30 players of each of the levels L to L + 2.
    void LoadTop300UsersFromDB();
    void LoadUserByLevel(int level, int count);
    // Gathers one counted answer; the fourth saves the cache.
    void ProcessTopUsers(std::vector<LeaderboarUserData> records);
    // The records of an answer's children that keep the record rules, in the answer's order;
    // none when the answer holds no children.
    std::optional<std::vector<LeaderboarUserData>> ReadAnswer(const rs::HttpAnswer& answer) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    rs::Routine StartUp();
    void WriteRecord(const std::string& token);
    void Register();
    void WriteDone(const rs::HttpAnswer& answer);
    void AnswerArrived(const rs::HttpAnswer& answer);
    // A callback that does nothing once this client is gone (the menu closed meanwhile).
    template <class Fn>
    auto WhileAlive(Fn fn);

    const MyGameData* data_ = nullptr;
};
