#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/services/LeaderboarUserData.h"

struct MyGameData;

// The rules an online record keeps, the same for the service (every write and every read) and for
// the game (every downloaded record before it is cached): it indexes the catalogue, the frames,
// the avatars and the tank models, and feeds duels. Each check answers the reason a record breaks
// a rule, or an empty text when it keeps them all.
class RecordValidator {
public:
    static constexpr size_t kNameLength = 16;
    static constexpr size_t kUidLength = 64;
    static constexpr int kLowestLevel = 1;
    static constexpr int kHighestLevel = 1000;
    static constexpr int kAvatarCount = 24;
    static constexpr float kHighestPower = 1e7f;
    static constexpr size_t kMostItems = 6;

    // A child's JSON standing at "allusers"/uid: its keys' kinds, then CheckRecord.
    static std::string Check(const nlohmann::ordered_json& child, std::string_view uid,
                             const MyGameData& data);
    static std::string CheckRecord(const LeaderboarUserData& record, std::string_view uid,
                                   const MyGameData& data);
    // Player ids: 1 to 64 letters, digits, '-' and '_' (they are path segments).
    static std::string CheckUid(std::string_view uid);

private:
    static std::string CheckKinds(const nlohmann::ordered_json& child);
    static std::string CheckName(const char* key, const std::string& name);
    static std::string CheckItems(const std::vector<std::string>& items, const MyGameData& data);
    static std::string CheckItem(const std::string& item, const MyGameData& data, int& weapons);
};
