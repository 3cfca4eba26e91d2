/*
 * Turns a leaderboard record into JSON and back by walking its declared fields, so a field added
 * to the record's field list is written and read without a change here. Writing copies each field
 * under its name; reading starts from a default record and lets Take replace a field only when the
 * member has the matching kind.
 */
#include "live/online/record/LeaderboarRecordJson.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "platform/runtime/Fields.h"

namespace {

// Assigns only after the member has passed its checks; otherwise the value keeps what it held,
// which in FromJson is the record's default.
template <class T>
void Take(const nlohmann::ordered_json& member, T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (member.is_string()) {
            value = member.get<std::string>();
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (member.is_boolean()) {
            value = member.get<bool>();
        }
    } else if constexpr (std::is_same_v<T, int>) {
        if (member.is_number_integer()) {
            const auto number = member.get<long long>();
            // Read wide first so that the range can be tested: 3000000000 is above the int maximum
            // of 2147483647 and leaves the field alone.
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                value = static_cast<int>(number);
            }
        }
    } else if constexpr (std::is_same_v<T, float>) {
        if (member.is_number()) {
            const double number = member.get<double>();
            // A double such as 1e39 is finite but beyond float, so it is tested before the cast.
            if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
                value = static_cast<float>(number);
            }
        }
    } else {
        static_assert(std::is_same_v<T, std::vector<std::string>>);
        if (member.is_array()) {
            T list;
            for (const nlohmann::ordered_json& element : member) {
                if (!element.is_string()) {
                    // One element of another kind drops the whole list, never just that element.
                    return;
                }
                list.push_back(element.get<std::string>());
            }
            value = std::move(list);
        }
    }
}

}  // namespace

nlohmann::ordered_json LeaderboarRecordJson::ToJson(const LeaderboarUserData& record) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    rs::ForEachField(record, [&](const char* name, const auto& value) { json[name] = value; });
    return json;
}

std::string LeaderboarRecordJson::ToText(const LeaderboarUserData& record) {
    // A text that is not UTF-8 is written with replacement characters rather than refused.
    return ToJson(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<LeaderboarUserData> LeaderboarRecordJson::FromJson(const nlohmann::ordered_json& value) {
    if (!value.is_object()) {
        return std::nullopt;
    }
    LeaderboarUserData record;
    rs::ForEachField(record, [&](const char* name, auto& field) {
        const auto found = value.find(name);
        if (found != value.end()) {
            Take(*found, field);
        }
    });
    return record;
}

std::optional<LeaderboarUserData> LeaderboarRecordJson::FromText(std::string_view text) {
    // With exceptions turned off, malformed text comes back as a discarded value instead of a
    // throw.
    const nlohmann::ordered_json value = nlohmann::ordered_json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return FromJson(value);
}
