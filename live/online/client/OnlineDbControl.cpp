/*
 * Publishes the player's leaderboard record and downloads other players' records for the menu.
 * StartUp waits, then starts either exchange, both or neither, according to the flags in
 * PlayModeControl and the last unlocked chapter. Publishing goes from sign-in through an optional
 * registration to the record's write; downloading sends one query by power and several by level,
 * and gathers their answers in AllUserLoaded. Sign-ins and HTTP calls answer later through
 * callbacks wrapped in WhileAlive, so each step is started by the callback of the one before it.
 */
#include "live/online/client/OnlineDbControl.h"

#include <cmath>
#include <utility>

#include "core/services/GetItemValue.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "items/service/MyItemManager.h"
#include "items/totals/TankTotals.h"
#include "live/online/record/LeaderboarRecordJson.h"
#include "live/online/record/RecordValidator.h"
#include "platform/data/Analytics.h"
#include "platform/data/Localization.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "run/request/PlayModeControl.h"

RS_REGISTER_COMPONENT(OnlineDbControl);

// Wraps a callback so that it runs only while this component still exists. The lambda keeps a Ref
// rather than the raw this pointer, and an answer that arrives after the component is gone is
// dropped. The return type is deduced, so this definition must stand above its first use.
template <class Fn>
auto OnlineDbControl::WhileAlive(Fn fn) {
    return [self = rs::Ref<OnlineDbControl>(this), fn = std::move(fn)](auto&&... args) {
        if (OnlineDbControl* client = self.get()) {
            fn(*client, std::forward<decltype(args)>(args)...);
        }
    };
}

void OnlineDbControl::Awake() {
    // The first component to wake keeps the shared instance; a later one leaves it alone.
    if (!_instance) {
        _instance = this;
    }
    data_ = MyGameData::Load();
}

void OnlineDbControl::OnDestroy() {
    // Only the component that holds the shared instance may clear it, otherwise a second one going
    // away would take it from the first.
    if (_instance.get() == this) {
        _instance = nullptr;
    }
}

void OnlineDbControl::Start() {
    rs::Analytics::LogEvent("login");
    rs::Analytics::LogEvent("Home_open", "Home", "Main");
    StartRoutine(StartUp());
}

rs::Routine OnlineDbControl::StartUp() {
    co_await rs::WaitForSeconds(kStartDelaySeconds);
    // Loaded after the wait, so the chapter tests below see the profile as it is then.
    const UserData profile = MyUserData::LoadUserData();
    PlayModeControl* request = PlayModeControl::_instance.get();
    if (request == nullptr) {
        co_return;
    }
    // The flag stays set until the write is stored, so a failed sign-in or write tries again later.
    if (request->IsUnlockNewChapter && profile.LastUnlockChapter > kPublishAboveChapter) {
        rs::GameServices::Activate();
        rs::GameServices::Authenticate(WhileAlive(
            [](OnlineDbControl& client, rs::SignInStatus status) { client.scuccessCallBack(status); }));
    }
    // Independent of the test above: one visit can both publish and download, each with its own
    // sign-in callback.
    if (request->CheckDateLeaderBoardSave() && profile.LastUnlockChapter > kDownloadAboveChapter) {
        rs::GameServices::Activate();
        rs::GameServices::Authenticate(WhileAlive([](OnlineDbControl& client, rs::SignInStatus status) {
            client.scuccessCallBackLoadData(status);
        }));
    }
}

void OnlineDbControl::scuccessCallBack(rs::SignInStatus status) {
    if (status != rs::SignInStatus::Success) {
        rs::DevLog().info("the sign-in for the record publication did not succeed");
        return;
    }
    const rs::GamePlayer player = rs::GameServices::Player();
    // PlayerID must be set before the save begins, since the registration body, the record's path
    // and its Uid are all built from it.
    PlayerID = player.id;
    PlayerDisplayName = player.displayName;
    // The whole profile is written back, so it is loaded afresh here; an older copy would undo
    // changes made while the sign-in was under way.
    UserData profile = MyUserData::LoadUserData();
    profile.GooglePlayUserID = PlayerID;
    MyUserData::SaveUsetData(profile);
    if (PlayModeControl* request = PlayModeControl::_instance.get()) {
        request->IsGoogleLogin = true;
    }
    SaveRealtimeDatabase();
}

void OnlineDbControl::scuccessCallBackLoadData(rs::SignInStatus status) {
    if (status != rs::SignInStatus::Success) {
        rs::DevLog().info("the sign-in for the opponent download did not succeed");
        return;
    }
    LoadRealtimeDatabase();
}

void OnlineDbControl::SaveRealtimeDatabase() {
    // The service is started, when needed, by the first call the worker sends.
    SavePlayerDataNew();
}

void OnlineDbControl::LoadRealtimeDatabase() {
    const PlayModeControl* request = PlayModeControl::_instance.get();
    // Asked again because the sign-in answers some time after StartUp made the same test.
    if (request != nullptr && request->CheckDateLeaderBoardSave()) {
        LoadTop300UsersFromDB();
    }
}

// An empty token means that this player isn't registered yet. Register then asks for one and calls
// WriteRecord itself, so both paths end in the same write.
void OnlineDbControl::SavePlayerDataNew() {
    const std::string token = rs::GameServices::ServiceToken();
    if (token.empty()) {
        Register();
        return;
    }
    WriteRecord(token);
}

void OnlineDbControl::Register() {
    rs::HttpRequest request;
    request.method = "POST";
    request.target = "/v1/players";
    request.body = nlohmann::json{{"uid", PlayerID}}.dump();
    rs::HttpCalls::Send(
        std::move(request), WhileAlive([](OnlineDbControl& client, const rs::HttpAnswer& answer) {
            // With exceptions turned off, a malformed body parses to a discarded value, which
            // fails the is_object test below.
            const nlohmann::json body = nlohmann::json::parse(answer.body, nullptr, false);
            // The order matters: the body must be an object and contain the key before the const
            // lookup of "token" is allowed.
            const bool answered =
                answer.ok() && body.is_object() && body.contains("token") && body["token"].is_string();
            if (!answered) {
                rs::DevLog().error("Failed to save data: the registration failed: {}",
                                   answer.error.empty() ? answer.body : answer.error);
                return;
            }
            const std::string token = body["token"].get<std::string>();
            // The token is stored before the first write. If it can't be kept, no record is sent,
            // IsUnlockNewChapter stays set and a later start can try again.
            if (!rs::GameServices::KeepServiceToken(token)) {
                rs::DevLog().error("Failed to save data: the account cannot keep its token");
                return;
            }
            client.WriteRecord(token);
        }));
}

void OnlineDbControl::WriteRecord(const std::string& token) {
    rs::HttpRequest request;
    request.method = "PUT";
    // The player's id is part of the path, so a repeated PUT addresses the same record instead of
    // adding another.
    request.target = std::string(kNode) + "/" + PlayerID;
    request.body = LeaderboarRecordJson::ToText(GetLBData());
    request.bearer = token;
    rs::HttpCalls::Send(
        std::move(request),
        WhileAlive([](OnlineDbControl& client, const rs::HttpAnswer& answer) { client.WriteDone(answer); }));
}

void OnlineDbControl::WriteDone(const rs::HttpAnswer& answer) {
    if (!answer.ok()) {
        rs::DevLog().error("Failed to save data: {}", answer.error);
        return;
    }
    rs::DevLog().info("Data saved successfully.");
    // The only place here that clears the flag; each failure on the way returns earlier and leaves
    // it set.
    if (PlayModeControl* request = PlayModeControl::_instance.get()) {
        request->IsUnlockNewChapter = false;
    }
}

// Builds the record from the stored profile, the sign-in data and the live totals. Without
// TankTotals the attack, HP and power fields keep the defaults of a new record.
LeaderboarUserData OnlineDbControl::GetLBData() const {
    const UserData profile = MyUserData::LoadUserData();
    LeaderboarUserData record;
    record.Uid = PlayerID;
    record.UserName = profile.PlayerName;
    record.Level = profile.PlayerLevel;
    record.AvataID = profile.PlayerAvataID;
    record.GoogleIDName = PlayerDisplayName;
    record.LastLevelUnlock = profile.LastUnlockChapter;
    record.ClanID = "0";
    record.IsCreateClan = false;
    record.UserScore = profile.PlayerLeaderBoardScore;
    TankTotals* totals = TankTotals::_instance.get();
    const MyItemManager* service = MyItemManager::_instance.get();
    if (totals != nullptr) {
        record.PlayerAtk = totals->GetTotalDamage();
        record.PlayerHp = totals->GetTotalHP();
        // Power is cut down to a whole number, so 1234.7 is published as 1234.
        record.PlayerPow = std::floor(totals->GetTotalpow());
    }
    record.UserLangueName = rs::Localization::CurrentLanguage();
    record.EventNoelScore = profile.EventNoelScore;
    record.Season1Score = profile.Season1Score;
    record.Season2Score = profile.Season2Score;
    record.Season3Score = profile.Season3Score;
    record.Season4Score = profile.Season4Score;
    record.Season5Score = profile.Season5Score;
    record.Season6Score = profile.Season6Score;
    record.Season7Score = profile.Season7Score;
    record.Season8Score = profile.Season8Score;
    record.Season9Score = profile.Season9Score;
    record.Season10Score = profile.Season10Score;
    // Recomputed only after the reads: the record keeps the totals the menu showed.
    if (service != nullptr && totals != nullptr) {
        totals->InitDamageInfo();
    }
    // Only items in use go into the record, in the order the profile lists them.
    for (const std::string& item : profile.ListAllItem) {
        if (GetItemValue::IsUsed(item)) {
            record.ListItemUse.push_back(item);
        }
    }
    return record;
}

// Sends 1 + kLevelSpan requests without waiting between them, so the answers may arrive in any
// order. All of them end in AnswerArrived, which treats them alike.
void OnlineDbControl::LoadTop300UsersFromDB() {
    rs::HttpRequest request;
    request.target = std::string(kNode) + "?orderBy=PlayerPow&limitToLast=" + std::to_string(kTopPowerCount);
    rs::HttpCalls::Send(std::move(request),
                        WhileAlive([](OnlineDbControl& client, const rs::HttpAnswer& answer) {
                            client.AnswerArrived(answer);
                        }));
    const int level = MyUserData::LoadUserData().PlayerLevel;
    // Covers the player's own level and those just above: at level 12 the queries ask for 12, 13
    // and so on, up to 12 + kLevelSpan - 1.
    for (int step = 0; step < kLevelSpan; ++step) {
        LoadUserByLevel(level + step, kLevelCount);
    }
}

void OnlineDbControl::LoadUserByLevel(int level, int count) {
    rs::HttpRequest request;
    request.target = std::string(kNode) + "?orderBy=Level&equalTo=" + std::to_string(level) +
                     "&limitToLast=" + std::to_string(count);
    rs::HttpCalls::Send(std::move(request),
                        WhileAlive([](OnlineDbControl& client, const rs::HttpAnswer& answer) {
                            client.AnswerArrived(answer);
                        }));
}

void OnlineDbControl::AnswerArrived(const rs::HttpAnswer& answer) {
    if (!answer.ok()) {
        rs::DevLog().error("Failed to load data: {}", answer.error);
        return;
    }
    // Both early returns skip ProcessTopUsers, so a failed or empty answer doesn't raise
    // TotalLoadTime.
    std::optional<std::vector<LeaderboarUserData>> records = ReadAnswer(answer);
    if (!records) {
        rs::DevLog().info("an opponent answer held no players; the download tries again next visit");
        return;
    }
    ProcessTopUsers(std::move(*records));
}

// Returns nullopt when the body isn't an object with at least one child. If children exist but all
// are rejected, the result is an empty list, which still counts as an answer.
std::optional<std::vector<LeaderboarUserData>> OnlineDbControl::ReadAnswer(
    const rs::HttpAnswer& answer) const {
    // The ordered type keeps the children in the order the service sent them; the plain json type
    // would sort them by key.
    const nlohmann::ordered_json children = nlohmann::ordered_json::parse(answer.body, nullptr, false);
    if (!children.is_object() || children.empty()) {
        return std::nullopt;
    }
    std::vector<LeaderboarUserData> records;
    for (const auto& [uid, child] : children.items()) {
        // Each child is checked together with the key it is stored under. Without the game
        // database nothing can be checked, so every record is skipped.
        const std::string problem = data_ != nullptr ? RecordValidator::Check(child, uid, *data_)
                                                     : std::string("the game database is missing");
        if (!problem.empty()) {
            rs::DevLog().warn("User data is null.");
            rs::DevLog().info("the record of '{}' was skipped: {}", uid, problem);
            continue;
        }
        // FromJson's result is dereferenced without a test, so this line relies on the check above
        // having passed.
        records.push_back(*LeaderboarRecordJson::FromJson(child));
    }
    return records;
}

// Takes the list by value so that the records can be moved into AllUserLoaded, where they gather
// in order of arrival.
void OnlineDbControl::ProcessTopUsers(std::vector<LeaderboarUserData> records) {
    AllUserLoaded.insert(AllUserLoaded.end(), std::make_move_iterator(records.begin()),
                         std::make_move_iterator(records.end()));
    TotalLoadTime += 1;
    const PlayModeControl* request = PlayModeControl::_instance.get();
    // Equality makes the handover happen at most once, on the answer that brings the count to
    // kAnswerCount. With fewer usable answers, SaveAllUserData isn't called and the records stay
    // in this component.
    if (TotalLoadTime == kAnswerCount && request != nullptr) {
        rs::DevLog().info("DoneLoad List: {}", AllUserLoaded.size());
        request->SaveAllUserData(AllUserLoaded);
    }
}
