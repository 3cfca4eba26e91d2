/*
 * Carries the menu's choice of run across scene loads and answers arena queries over a stored list
 * of opponents. The first instance to wake claims _instance and the hook slot; later ones remove
 * themselves. SaveAllUserData writes the list with its date, and each query parses it again
 * through StoredList, so no result outlives a save. The top list, the duel list and the rank go
 * through FilteredList, which drops blocked players, while IsUserDataReady and GetLBUserDataByID
 * look at the unfiltered list.
 */
#include "run/request/PlayModeControl.h"

#include <algorithm>
#include <cmath>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/BlackListUserData.h"
#include "core/services/KeySave.h"
#include "core/services/MyUserData.h"
#include "platform/data/Assets.h"
#include "platform/data/DateTime.h"
#include "platform/data/JsonFlatListReader.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/World.h"

RS_REGISTER_COMPONENT(PlayModeControl);

using RunRequestSlot = Corvex::HookSlot<Corvex::RunRequestHook>;

void PlayModeControl::Awake() {
    rs::DontDestroyOnLoad(gameObject());
    if (_instance && _instance.get() != this) {
        rs::Destroy(gameObject());  // the menu scene was loaded again: the first request stays
        // Leaving here keeps a duplicate from taking over _instance or the hook slot, both of
        // which still belong to the first object.
        return;
    }
    _instance = this;
    _PreScrene = PreScrene::NewOpen;
    LoadBlackList();
    RunRequestSlot::Install(this);
}

void PlayModeControl::OnDestroy() {
    // A duplicate destroyed by Awake also gets here, and must not uninstall the surviving request.
    if (_instance.get() == this) {
        RunRequestSlot::Uninstall(this);
        _instance = nullptr;
    }
}

PlayModeControl::Request PlayModeControl::Current() {
    if (const PlayModeControl* request = _instance.get()) {
        return {request->_PlayMode, request->LevelSelect};
    }
    return {MyPlayMode::NomalMode, MyUserData::LoadUserData().CurrentSelectChapter};
}

void PlayModeControl::LoadBlackList() {
    // If the asset does not load, BlackListUser keeps the value it already had.
    if (const BlackListUserData* blocked = rs::Assets::Load<BlackListUserData>(BlackListUserData::kPath)) {
        BlackListUser = blocked->BlackListUser;
    }
}

// ---- Opponent cache -----------------------------------------------------------------------------

void PlayModeControl::SaveAllUserData(std::vector<LeaderboarUserData> list) const {
    for (LeaderboarUserData& record : list) {
        // Drawn anew on each save, so a player's picture stays the same only until the list is
        // next stored. The list is a by-value copy, so the caller's records keep theirs.
        record.AvataID = rs::Random::Range(0, kAvatarCount);
    }
    rs::SaveStore& store = rs::SaveStore::Default();
    store.SetRecordList(KeySave::ArenaDuelList, list);
    store.SetDateTime(KeySave::DateSaveDuelList, rs::DateTime::Now());
}

// True means the cache is due for a refresh: no date is stored, or at least 48 hours have passed.
// At 47 hours it is still false.
bool PlayModeControl::CheckDateLeaderBoardSave() const {
    const rs::SaveStore& store = rs::SaveStore::Default();
    if (!store.HasKey(KeySave::DateSaveDuelList)) {
        return true;
    }
    const rs::DateTime saved = store.GetDateTime(KeySave::DateSaveDuelList);
    return (rs::DateTime::Now() - saved).totalHours() >= kCacheHours;
}

std::vector<LeaderboarUserData> PlayModeControl::StoredList() {
    // Read straight into the records: the arena asks for a long list several times per screen.
    const std::optional<rs::StoreDatabase::Entry> stored =
        rs::SaveStore::Default().database().Get(rs::SaveStore::kSpace, KeySave::ArenaDuelList);
    if (!stored || stored->kind != rs::StoreDatabase::Kind::Record) {
        return {};
    }
    std::optional<std::vector<LeaderboarUserData>> list =
        rs::JsonFlatListReader::Read<LeaderboarUserData>(stored->text);
    // Text that cannot be parsed counts as an empty list, the same as nothing stored.
    return list ? std::move(*list) : std::vector<LeaderboarUserData>{};
}

bool PlayModeControl::IsUserDataReady() const {
    return !StoredList().empty();
}

std::optional<std::vector<LeaderboarUserData>> PlayModeControl::FilteredList() const {
    std::vector<LeaderboarUserData> list = StoredList();
    // None means nothing is stored. If every stored player is blocked, the result is an empty list
    // instead, and callers can tell the two apart.
    if (list.empty()) {
        return std::nullopt;
    }
    return RemoveBlackList(std::move(list));
}

void PlayModeControl::SortByPower(std::vector<LeaderboarUserData>& list) {
    // Remote records may carry any number; one that is not finite must not break the ordering.
    std::stable_sort(list.begin(), list.end(), [](const LeaderboarUserData& a, const LeaderboarUserData& b) {
        // Comparing NaN with > is false both ways, which would make it equal to everything and
        // break the strict ordering the sort requires. Ranking finite values first avoids that:
        // 50, NaN, 80, infinity becomes 80, 50, NaN, infinity.
        const bool aFinite = std::isfinite(a.PlayerPow);
        const bool bFinite = std::isfinite(b.PlayerPow);
        if (aFinite != bFinite) {
            return aFinite;
        }
        return aFinite && a.PlayerPow > b.PlayerPow;
    });
}

std::optional<std::vector<LeaderboarUserData>> PlayModeControl::GetTop100Pow() const {
    std::optional<std::vector<LeaderboarUserData>> list = FilteredList();
    if (!list) {
        return std::nullopt;
    }
    SortByPower(*list);
    if (list->size() > kTopCount) {
        list->resize(kTopCount);
    }
    return list;
}

std::vector<LeaderboarUserData> PlayModeControl::WithLevels(const std::vector<LeaderboarUserData>& list,
                                                            int lowest, int highest) {
    std::vector<LeaderboarUserData> chosen;
    std::copy_if(list.begin(), list.end(), std::back_inserter(chosen), [&](const LeaderboarUserData& record) {
        return record.Level >= lowest && record.Level <= highest;
    });
    return chosen;
}

// For level 10 this first takes levels 10 to 12 and keeps them if there are at least 10 players.
// Otherwise it returns levels 7 to 9 instead, not in addition, even if that list is shorter or
// empty.
std::optional<std::vector<LeaderboarUserData>> PlayModeControl::GetListDuel(int level) const {
    const std::optional<std::vector<LeaderboarUserData>> list = FilteredList();
    if (!list) {
        return std::nullopt;
    }
    std::vector<LeaderboarUserData> above = WithLevels(*list, level, level + kDuelLevelSpan - 1);
    if (above.size() > kEnoughDuelOpponents) {
        return above;
    }
    return WithLevels(*list, level - kDuelLevelSpan, level - 1);
}

int PlayModeControl::GetRankInLeaderboard(const std::string& uid) const {
    std::optional<std::vector<LeaderboarUserData>> list = FilteredList();
    if (!list) {
        return kNoRank;
    }
    SortByPower(*list);
    const auto found = std::find_if(list->begin(), list->end(),
                                    [&](const LeaderboarUserData& record) { return record.Uid == uid; });
    // Ranks count from 1 over the whole filtered list, not just the top 100. A blocked or unknown
    // uid gets kNoRank.
    return found == list->end() ? kNoRank : static_cast<int>(found - list->begin()) + 1;
}

LeaderboarUserData PlayModeControl::GetLBUserDataByID(const std::string& uid) const {
    const std::vector<LeaderboarUserData> list = StoredList();
    // Searches from the back, so the last stored record wins when a uid occurs twice. An unknown
    // uid gives a default record, not an error.
    const auto found = std::find_if(list.rbegin(), list.rend(),
                                    [&](const LeaderboarUserData& record) { return record.Uid == uid; });
    return found == list.rend() ? LeaderboarUserData{} : *found;
}

bool PlayModeControl::CheckBackList(const std::string& uid) const {
    return std::find(BlackListUser.begin(), BlackListUser.end(), uid) != BlackListUser.end();
}

std::vector<LeaderboarUserData> PlayModeControl::RemoveBlackList(std::vector<LeaderboarUserData> list) const {
    std::erase_if(list, [this](const LeaderboarUserData& record) { return CheckBackList(record.Uid); });
    return list;
}
