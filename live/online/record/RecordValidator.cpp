/*
 * Judges one online record and answers the first broken rule as a text, or an empty text when none
 * is found. Check goes from the outside in: the JSON must be an object, each known key present
 * must have its field's kind, and then the converted record goes through CheckRecord, which
 * compares ids, names, ranges and scores before the equipment. The order matters, because later
 * steps index or convert values that earlier ones have bounded. Nothing is stored between calls.
 */
#include "live/online/record/RecordValidator.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "core/services/GetItemValue.h"
#include "core/services/MyGameData.h"
#include "live/online/record/LeaderboarRecordJson.h"
#include "platform/runtime/Fields.h"

namespace {

// The field's C++ type picks the test at compile time. Answers null for a fitting member,
// otherwise the end of a sentence that CheckKinds puts after the key. It reports the mismatches
// that reading a record would silently replace with defaults.
template <class T>
const char* KindProblem(const nlohmann::ordered_json& member) {
    if constexpr (std::is_same_v<T, std::string>) {
        return member.is_string() ? nullptr : "must be a text";
    } else if constexpr (std::is_same_v<T, bool>) {
        return member.is_boolean() ? nullptr : "must be true or false";
    } else if constexpr (std::is_same_v<T, int>) {
        // The JSON library keeps 3 and 3.0 apart, so 3.0 is refused here although a float field
        // would take either.
        if (!member.is_number_integer()) {
            return "must be a whole number";
        }
        const auto number = member.get<long long>();
        const bool fits =
            number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
        return fits ? nullptr : "is out of range";
    } else if constexpr (std::is_same_v<T, float>) {
        if (!member.is_number()) {
            return "must be a number";
        }
        return std::isfinite(member.get<double>()) ? nullptr : "must be finite";
    } else {
        static_assert(std::is_same_v<T, std::vector<std::string>>);
        if (!member.is_array()) {
            return "must be a list of texts";
        }
        for (const nlohmann::ordered_json& element : member) {
            if (!element.is_string()) {
                return "must be a list of texts";
            }
        }
        return nullptr;
    }
}

// The number of characters of a UTF-8 text, or none when it holds a control character.
bool CountCharacters(const std::string& text, size_t& count) {
    count = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            return false;
        }
        // Continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter such as
        // C3 A9 counts once: C3 masked gives C0, A9 masked gives 80.
        if ((byte & 0xc0) != 0x80) {
            count += 1;
        }
    }
    return true;
}

std::string Range(const char* key, long long low, long long high) {
    return std::string(key) + " must lie from " + std::to_string(low) + " to " + std::to_string(high);
}

}  // namespace

std::string RecordValidator::Check(const nlohmann::ordered_json& child, std::string_view uid,
                                   const MyGameData& data) {
    if (!child.is_object()) {
        return "the record must be a JSON object";
    }
    // Kinds are checked on the JSON itself, because after conversion a member of the wrong kind
    // looks the same as a missing one.
    if (std::string problem = CheckKinds(child); !problem.empty()) {
        return problem;
    }
    // The dereference relies on the object test above, the one case in which FromJson answers
    // none. Missing keys arrive here as defaults and are judged like sent values.
    return CheckRecord(*LeaderboarRecordJson::FromJson(child), uid, data);
}

std::string RecordValidator::CheckKinds(const nlohmann::ordered_json& child) {
    std::string problem;
    // Only lends its field names and types to the walk; its values are never compared.
    const LeaderboarUserData shape;
    rs::ForEachField(shape, [&](const char* name, const auto& value) {
        using Kind = std::remove_cvref_t<decltype(value)>;
        const auto found = child.find(name);
        // The walk cannot be broken off, so once a problem is found the remaining fields return at
        // once and the first problem is kept. A missing key is no problem.
        if (!problem.empty() || found == child.end()) {
            return;
        }
        if (const char* wrong = KindProblem<Kind>(*found)) {
            problem = std::string(name) + " " + wrong;
        }
    });
    return problem;
}

// None of the other checks calls this one; CheckRecord only compares the record's Uid with the id
// it is given.
std::string RecordValidator::CheckUid(std::string_view uid) {
    if (uid.empty() || uid.size() > kUidLength) {
        return "the player id must have 1 to " + std::to_string(kUidLength) + " characters";
    }
    for (const char c : uid) {
        // Spelled-out ranges keep the test to ASCII whatever the locale, so bytes of accented
        // letters are refused.
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '-' || c == '_';
        if (!allowed) {
            return "the player id may hold only letters, digits, '-' and '_'";
        }
    }
    return {};
}

std::string RecordValidator::CheckName(const char* key, const std::string& name) {
    size_t characters = 0;
    if (!CountCharacters(name, characters)) {
        return std::string(key) + " must not hold control characters";
    }
    // The limit counts characters, not bytes: 16 four-byte characters pass although they fill 64
    // bytes.
    if (characters > kNameLength) {
        return std::string(key) + " must have at most " + std::to_string(kNameLength) + " characters";
    }
    return {};
}

std::string RecordValidator::CheckRecord(const LeaderboarUserData& record, std::string_view uid,
                                         const MyGameData& data) {
    if (record.Uid != uid) {
        return "Uid must equal the record's player id";
    }
    // The pairs hold pointers, so the four names are checked without copying them.
    for (const auto& [key, name] :
         {std::pair{"UserName", &record.UserName}, std::pair{"GoogleIDName", &record.GoogleIDName},
          std::pair{"UserLangueName", &record.UserLangueName}, std::pair{"ClanID", &record.ClanID}}) {
        if (std::string problem = CheckName(key, *name); !problem.empty()) {
            return problem;
        }
    }
    if (record.Level < kLowestLevel || record.Level > kHighestLevel) {
        return Range("Level", kLowestLevel, kHighestLevel);
    }
    // Avatars are numbered from 0, so with 24 of them 23 passes and 24 is refused.
    if (record.AvataID < 0 || record.AvataID >= kAvatarCount) {
        return Range("AvataID", 0, kAvatarCount - 1);
    }
    for (const auto& [key, power] :
         {std::pair{"PlayerPow", record.PlayerPow}, std::pair{"PlayerAtk", record.PlayerAtk},
          std::pair{"PlayerHp", record.PlayerHp}}) {
        // NaN compares false with everything and would slip past both bounds, hence the separate
        // finite test. The message spells out the upper limit and has to change together with
        // kHighestPower.
        if (!std::isfinite(power) || power < 0 || power > kHighestPower) {
            return std::string(key) + " must be a finite number from 0 to 10000000";
        }
    }
    const std::pair<const char*, int> scores[] = {
        {"UserScore", record.UserScore},           {"LastLevelUnlock", record.LastLevelUnlock},
        {"EventNoelScore", record.EventNoelScore}, {"Season1Score", record.Season1Score},
        {"Season2Score", record.Season2Score},     {"Season3Score", record.Season3Score},
        {"Season4Score", record.Season4Score},     {"Season5Score", record.Season5Score},
        {"Season6Score", record.Season6Score},     {"Season7Score", record.Season7Score},
        {"Season8Score", record.Season8Score},     {"Season9Score", record.Season9Score},
        {"Season10Score", record.Season10Score}};
    for (const auto& [key, score] : scores) {
        if (score < 0) {
            return std::string(key) + " must not be below 0";
        }
    }
    return CheckItems(record.ListItemUse, data);
}

// An empty list passes. CheckItem adds to the weapon count as it goes, so the count is complete
// only after the loop.
std::string RecordValidator::CheckItems(const std::vector<std::string>& items, const MyGameData& data) {
    if (items.size() > kMostItems) {
        return "ListItemUse must hold at most " + std::to_string(kMostItems) + " item records";
    }
    int weapons = 0;
    for (const std::string& item : items) {
        if (std::string problem = CheckItem(item, data, weapons); !problem.empty()) {
            return problem;
        }
    }
    // A tank without equipment fights bare; one with equipment drives exactly one weapon.
    if (!items.empty() && weapons != 1) {
        return "ListItemUse must hold exactly one Weapon, not " + std::to_string(weapons);
    }
    return {};
}

// Checks length and digits first, because the GetItemValue readers below take their numbers out of
// the fixed-length text. The weapon count rises only for an item that has passed every check.
std::string RecordValidator::CheckItem(const std::string& item, const MyGameData& data, int& weapons) {
    if (item.size() != static_cast<size_t>(GetItemValue::kRecordLength)) {
        // At most 32 characters are quoted, since a text of the wrong length could be very long.
        return "item record '" + item.substr(0, 32) + "' must have 14 digits";
    }
    for (const char c : item) {
        if (c < '0' || c > '9') {
            return "item record '" + item + "' must have 14 digits";
        }
    }
    const int index = GetItemValue::ItemDataID(item);
    // The negative case is tested before the cast, which would turn it into a huge index. The
    // catalogue lookup at the end relies on this bound.
    if (index < 0 || static_cast<size_t>(index) >= data.AllItemData.size()) {
        return "item record '" + item + "' names no catalogue item";
    }
    const int rarity = GetItemValue::RarityID(item);
    // Must precede the level check, which passes the rarity to MaxLevel.
    if (rarity < 0 || rarity > 5) {
        return "item record '" + item + "' has rarity " + std::to_string(rarity) + ", not 0 to 5";
    }
    const int level = GetItemValue::ItemLevel(item);
    if (level < 1 || level > GetItemValue::MaxLevel(rarity)) {
        return "item record '" + item + "' has level " + std::to_string(level) + ", not 1 to " +
               std::to_string(GetItemValue::MaxLevel(rarity));
    }
    if (data.AllItemData[static_cast<size_t>(index)].ItemType == EItemType::Weapon) {
        weapons += 1;
    }
    return {};
}
