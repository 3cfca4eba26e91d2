#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/services/LeaderboarUserData.h"

// The online record's JSON form: one object of its 25 keys in declaration order, written by the
// JSON library (the typed name inside is escaped there). Reading keeps the default of every key
// that is missing or of the wrong kind and ignores keys it does not know.
class LeaderboarRecordJson {
public:
    static constexpr size_t kKeyCount = 25;

    static nlohmann::ordered_json ToJson(const LeaderboarUserData& record);
    static std::string ToText(const LeaderboarUserData& record);
    // None when the value is not an object.
    static std::optional<LeaderboarUserData> FromJson(const nlohmann::ordered_json& value);
    // None when the text is not JSON or not an object.
    static std::optional<LeaderboarUserData> FromText(std::string_view text);
};
