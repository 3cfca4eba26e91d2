/*
 * Reads, builds and rewrites owned-item records, and works out item values, upgrade prices and
 * short number texts. A record is a text of 14 characters holding order id, catalogue index,
 * level, rarity, equipped mark and deleted mark at fixed places. The functions on a record return
 * a changed copy; RewriteMatching applies one of them to the owned list and saves the result. That
 * list is stored twice, in the user profile and under KeyMyListItem, and both copies must stay
 * equal. Loading prefers the profile's copy and fills it from the other when it is empty.
 */
#include "core/services/GetItemValue.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/services/KeySave.h"
#include "core/services/MyGameData.h"
#include "core/services/MyIten.h"
#include "core/services/MyUserData.h"
#include "core/services/StoredText.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/DevLog.h"

const std::map<long long, std::string> GetItemValue::abbrevations{
    {1000LL, "K"}, {1000000LL, "M"}, {1000000000LL, "B"}, {1000000000000LL, "T"}};

namespace {

// Each start is the sum of the widths before it: 0 + 5 = 5, 5 + 3 = 8, 8 + 3 = 11. Saved records
// depend on these places, so moving one misreads every stored item.
constexpr int kOrderStart = 0;
constexpr int kOrderWidth = 5;
constexpr int kCatalogueStart = 5;
constexpr int kCatalogueWidth = 3;
constexpr int kLevelStart = 8;
constexpr int kLevelWidth = 3;
constexpr int kRarityStart = 11;
constexpr int kEquippedStart = 12;
constexpr int kDeletedStart = 13;

// Sums are made in long long and brought back here, so a result too large for int stops at INT_MAX
// instead of wrapping.
int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Pads but never cuts: a value with more digits than the width comes back longer, so record
// writers call Fits first.
std::string Padded(int value, int width) {
    std::string digits = std::to_string(value);
    return std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(digits.size()))), '0') +
           digits;
}

bool Fits(int value, int width) {
    return value >= 0 && static_cast<int>(std::to_string(value).size()) <= width;
}

// The growth of one level step i (from level i to i + 1), given the previous step's growth.
float LevelGrowth(int step, float previous) {
    // The first steps shrink by 0.015 each: from 0.15 the growth runs 0.135, 0.12, 0.105, 0.09 and
    // then stays at 0.075 until step 22. From there fixed bands apply, tested from the highest
    // down so that the first match is the right one.
    const float decayed = std::max(previous - 0.015f, 0.075f);
    if (step >= 82)
        return 0.02f;
    if (step >= 72)
        return 0.025f;
    if (step >= 62)
        return 0.03f;
    if (step >= 42)
        return 0.04f;
    if (step >= 32)
        return 0.045f;
    if (step >= 22)
        return 0.06f;
    return decayed;
}

// The shortest fixed-point text of a float: whole values have no decimals.
std::string DecimalText(float value) {
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

int GetItemValue::ItemByParam(std::string_view record, int start, int length) {
    // A record too short for the field reads as 0, as does a field that is not a number
    // throughout: "012" gives 12 and "12a" gives 0. Callers cannot tell this from a stored 0.
    if (start < 0 || length <= 0 || static_cast<size_t>(start + length) > record.size()) {
        return 0;
    }
    int value = 0;
    const char* first = record.data() + start;
    const auto result = std::from_chars(first, first + length, value);
    return result.ec == std::errc() && result.ptr == first + length ? value : 0;
}

int GetItemValue::OrderID(std::string_view record) {
    // Only digits make an order id: a sign would read "-0001" as -1, an id no record has.
    for (size_t i = kOrderStart; i < kOrderStart + kOrderWidth && i < record.size(); ++i) {
        if (record[i] < '0' || record[i] > '9') {
            return 0;
        }
    }
    return ItemByParam(record, kOrderStart, kOrderWidth);
}

int GetItemValue::ItemDataID(std::string_view record) {
    return ItemByParam(record, kCatalogueStart, kCatalogueWidth);
}

const MyIten* GetItemValue::CatalogueItem(const MyGameData* data, std::string_view record, bool logRefusal) {
    const int index = ItemDataID(record);
    // The index can be negative, since a field such as "-12" parses as a number, so both ends are
    // tested before the catalogue is read.
    if (data == nullptr || index < 0 || index >= static_cast<int>(data->AllItemData.size())) {
        if (logRefusal) {
            rs::DevLog().warn("item record {} names no catalogue entry {}; it is skipped", record, index);
        }
        return nullptr;
    }
    return &data->AllItemData[static_cast<size_t>(index)];
}

int GetItemValue::ItemLevel(std::string_view record) {
    return ItemByParam(record, kLevelStart, kLevelWidth);
}

int GetItemValue::RarityID(std::string_view record) {
    return ItemByParam(record, kRarityStart, 1);
}

bool GetItemValue::IsUsed(std::string_view record) {
    // Any character but '0' counts as set, and a record too short to hold the mark counts as not
    // equipped.
    return record.size() > kEquippedStart && record[kEquippedStart] != '0';
}

bool GetItemValue::IsDel(std::string_view record) {
    return record.size() > kDeletedStart && record[kDeletedStart] != '0';
}

std::string GetItemValue::ConvertIntToString(int number, int width) {
    // Only the widths of record fields are served: 42 gives "00042" at width 5 and "042" at width
    // 3. Other widths give an empty text, and negative numbers are not padded.
    switch (width) {
        case 5:
        case 3:
            return number >= 0 ? Padded(number, width) : std::to_string(number);
        case 1:
            return std::to_string(number);
        default:
            return {};
    }
}

std::optional<std::string> GetItemValue::NewItemString(int orderId, int catalogueIndex, int level, int rarity,
                                                       bool equipped, bool deleted) {
    // One field too wide would shift all the fields after it, so the whole record is refused
    // rather than built wrong.
    if (!Fits(orderId, kOrderWidth) || !Fits(catalogueIndex, kCatalogueWidth) || !Fits(level, kLevelWidth) ||
        !Fits(rarity, 1)) {
        rs::DevLog().error(
            "item record refused: order id {}, catalogue index {}, level {}, rarity {} do not fit", orderId,
            catalogueIndex, level, rarity);
        return std::nullopt;
    }
    // Order id 12, catalogue index 7, level 3, rarity 2, equipped and not deleted give
    // "00012007003210".
    return Padded(orderId, kOrderWidth) + Padded(catalogueIndex, kCatalogueWidth) +
           Padded(level, kLevelWidth) + std::to_string(rarity) + (equipped ? "1" : "0") +
           (deleted ? "1" : "0");
}

std::string GetItemValue::WithDigits(std::string_view record, int start, int width, int value) {
    // The replacement has exactly the width it replaces, which keeps the other fields in place. On
    // a short record or a value that does not fit, the record comes back unchanged, so callers see
    // no change rather than an error.
    if (static_cast<int>(record.size()) < start + width || !Fits(value, width)) {
        rs::DevLog().error("item record '{}' not rewritten: {} does not fit characters {} to {}", record,
                           value, start, start + width - 1);
        return std::string(record);
    }
    std::string rewritten(record);
    rewritten.replace(static_cast<size_t>(start), static_cast<size_t>(width), Padded(value, width));
    return rewritten;
}

std::string GetItemValue::SetLevelString(std::string_view record, int level) {
    return WithDigits(record, kLevelStart, kLevelWidth, level);
}

std::string GetItemValue::SetUnquipEquipItemString(std::string_view record, bool equipped) {
    return WithDigits(record, kEquippedStart, 1, equipped ? 1 : 0);
}

std::string GetItemValue::AddDeleteString(std::string_view record) {
    return WithDigits(record, kDeletedStart, 1, 1);
}

std::string GetItemValue::UpRalityString(std::string_view record) {
    const int rarity = RarityID(record);
    if (rarity >= static_cast<int>(EItemRarity::DIVINE)) {
        // No rarity lies beyond DIVINE: a 6 would read as a rarity without levels or value.
        rs::DevLog().warn("item record '{}' keeps its rarity {}: it cannot be raised further", record,
                          rarity);
        return std::string(record);
    }
    return WithDigits(record, kRarityStart, 1, rarity + 1);
}

float GetItemValue::ItemEffectValue(const MyIten& item, int level, int rarity) {
    if (rarity < 0 || rarity > 5) {
        return 0;
    }
    float value = item.EffectValue;
    // Rarity is applied before level, each step multiplying by 1.4. An effect value of 10 at
    // rarity 1 is 14, and level 2 adds 13.5 percent for 15.89, returned as 16.
    for (int step = 0; step < rarity; ++step) {
        value *= 1.4f;
    }
    float growth = 0.15f;
    // Starts at 1 because level 1 is the base and has no growth. Each step needs the growth of the
    // one before, so the steps cannot be skipped or reordered.
    for (int step = 1; step < level; ++step) {
        growth = LevelGrowth(step, growth);
        value += value * growth;
    }
    return std::nearbyint(value);  // halves to the even neighbour
}

int GetItemValue::MaxLevel(int rarity) {
    constexpr std::array<int, 6> kMaxLevels{10, 20, 40, 60, 80, 100};
    // An unknown rarity allows no levels, which also makes AffordableUpgrades stop at its first
    // step.
    return rarity >= 0 && rarity < 6 ? kMaxLevels[static_cast<size_t>(rarity)] : 0;
}

int GetItemValue::GetX1UpgradePrice(int level) {
    return level <= 0 ? 0 : ClampToInt(1000LL * level);
}

int GetItemValue::GetX1UpgradeRes(int level) {
    // Integer division raises the price every third level: levels 1 and 2 cost 1, levels 3 to 5
    // cost 2, level 6 costs 3.
    return level < 1 ? 0 : level / 3 + 1;
}

GetItemValue::UpgradeRun GetItemValue::AffordableUpgrades(int level, int coins, int res, int rarity) {
    const int maxLevel = MaxLevel(rarity);
    UpgradeRun run;
    long long coinsLeft = coins;
    long long resLeft = res;
    long long price = GetX1UpgradePrice(level);
    // Buys level by level until coins, resources or the rarity's highest level stop it. From level
    // 1 with 3500 coins and 5 resources at rarity 0, it pays 1000 and 1, then 2000 and 1, and
    // stops at the price of 3000 with 500 left: 2 levels for 3000 coins and 2 resources.
    while (coinsLeft >= price) {
        const int reached = level + run.count;
        const int resPrice = GetX1UpgradeRes(reached);
        if (reached >= maxLevel || resLeft < resPrice) {
            break;
        }
        coinsLeft -= price;
        resLeft -= resPrice;
        run.coins += price;
        run.res += resPrice;
        // The price of leaving the level just reached; count goes up after this line, hence the +
        // 1.
        price = 1000LL * (reached + 1);
        ++run.count;
    }
    return run;
}

int GetItemValue::GetMaxLvUpgrade(int level, int coins, int res, int rarity) {
    return AffordableUpgrades(level, coins, res, rarity).count;
}

// With nothing affordable the single-level price is shown instead.
int GetItemValue::GetMaxCoinUpgrade(int level, int coins, int res, int rarity) {
    const UpgradeRun run = AffordableUpgrades(level, coins, res, rarity);
    return run.count == 0 ? GetX1UpgradePrice(level) : ClampToInt(run.coins);
}

int GetItemValue::GetMaxResUpgrade(int level, int coins, int res, int rarity) {
    const UpgradeRun run = AffordableUpgrades(level, coins, res, rarity);
    return run.count == 0 ? GetX1UpgradeRes(level) : ClampToInt(run.res);
}

int GetItemValue::GetResetCoin(int level) {
    // The closed sum of the prices from level 1 up to this one: level 4 gives 1000 + 2000 + 3000 =
    // 6000.
    return level < 2 ? 0 : ClampToInt(1000LL * level * (level - 1) / 2);
}

int GetItemValue::GetResetRes(int level) {
    long long total = 0;
    // Stops below the current level, whose own upgrade has not been paid: level 4 adds 1 + 1 + 2 =
    // 4.
    for (int k = 1; k < level; ++k) {
        total += GetX1UpgradeRes(k);
    }
    return ClampToInt(total);
}

std::string GetItemValue::NumberString(float number) {
    const float magnitude = std::fabs(number);
    if (!std::isfinite(number)) {
        return DecimalText(number);  // "inf", "-inf" or "nan": no whole part to abbreviate
    }
    // Goes from the largest threshold down, so the first one reached is the right suffix; from the
    // small end, a million would end as thousands.
    for (auto it = abbrevations.rbegin(); it != abbrevations.rend(); ++it) {
        const auto& [threshold, suffix] = *it;
        if (magnitude < static_cast<float>(threshold)) {
            continue;
        }
        const std::string sign = number < 0 ? "-" : "";
        // Written from the float itself: the quotient of a large float overflows every integer type.
        const std::string whole = DecimalText(std::floor(magnitude / static_cast<float>(threshold)));
        const std::string digits = DecimalText(magnitude);
        switch (whole.size()) {
            // The decimals are cut from the number's own digits, not rounded: 1999 gives "1,99K",
            // 12345 gives "12,34K" and 123456 gives "123,4K". From 1000 T up, the whole part
            // stands without decimals.
            case 1:
                return sign + whole + "," + digits.substr(1, 2) + suffix;
            case 2:
                return sign + whole + "," + digits.substr(2, 2) + suffix;
            case 3:
                return sign + whole + "," + digits.substr(3, 1) + suffix;
            default:
                return sign + whole + suffix;
        }
    }
    return DecimalText(number);
}

std::vector<std::string> GetItemValue::ReadStoredListItem() {
    const std::vector<std::string> unreadable{"\x01"};  // no item record can equal it
    int unread = 0;
    std::vector<std::string> stored =
        rs::SaveStore::Default().GetStringList(KeySave::KeyMyListItem, unreadable, &unread);
    // Getting the fallback back while the key exists means that something is stored but cannot be
    // read as a list. Without the key there is simply no inventory, which the last line turns into
    // an empty list.
    if (stored == unreadable && rs::SaveStore::Default().HasKey(KeySave::KeyMyListItem)) {
        if (StoredText::KeepUnreadable(KeySave::KeyMyListItem)) {
            SaveListItemString({});
        }
        return {};  // while the copy cannot be made, SaveListItemString leaves the text alone
    }
    if (unread > 0) {
        // Entries of the wrong kind read as "": the list plays on, its text kept before any save.
        if (StoredText::KeepUnreadable(KeySave::KeyMyListItem)) {
            SaveListItemString(stored);
        }
        return stored;
    }
    return stored == unreadable ? std::vector<std::string>{} : stored;
}

void GetItemValue::SaveListItemString(const std::vector<std::string>& list) {
    // Text that may not be replaced yet is left as it is, and the call ends without storing the
    // list.
    if (!StoredText::MayReplace(KeySave::KeyMyListItem)) {
        return;
    }
    if (!rs::SaveStore::Default().SetStringList(KeySave::KeyMyListItem, list)) {
        rs::DevLog().error("the owned-item list could not be stored durably");
    }
}

std::vector<std::string> GetItemValue::LoadListItemString() {
    UserData profile = MyUserData::LoadUserData();
    if (!rs::SaveStore::Default().HasKey(KeySave::KeyMyListItem)) {
        return {};
    }
    // The separately stored list is read only while the profile has none, then saved into the
    // profile so that later loads find it there.
    if (profile.ListAllItem.empty()) {
        profile.ListAllItem = ReadStoredListItem();
        MyUserData::SaveUsetData(profile);
    }
    return profile.ListAllItem;
}

template <class Rewrite>
void GetItemValue::RewriteMatching(int orderId, Rewrite rewrite) {
    if (!rs::SaveStore::Default().HasKey(KeySave::KeyMyListItem)) {
        return;
    }
    std::vector<std::string> list = LoadListItemString();
    for (std::string& record : list) {
        // Every record with this order id is rewritten. When none matches, the list is still
        // saved, unchanged.
        if (OrderID(record) == orderId) {
            record = rewrite(record);
        }
    }
    // Loaded only after the list, because LoadListItemString may itself have just saved the
    // profile, and an earlier copy would be out of date.
    UserData profile = MyUserData::LoadUserData();
    profile.ListAllItem = list;
    // Both copies in one commit: a crash between them would leave the two disagreeing.
    const bool saved = rs::SaveStore::Default().InTransaction([&] {
        MyUserData::SaveUsetData(profile);
        SaveListItemString(list);
    });
    if (!saved) {
        rs::DevLog().error("the change to item {} could not be saved durably", orderId);
    }
}

void GetItemValue::SetItemLevel(int orderId, int level) {
    // A level outside 0 to 999 leaves the record as it was, since WithDigits refuses it.
    RewriteMatching(orderId, [level](const std::string& record) { return SetLevelString(record, level); });
}

void GetItemValue::SetDeleteItem(int orderId) {
    // The record stays in the list with its deleted mark set, so readers must test IsDel.
    RewriteMatching(orderId, [](const std::string& record) { return AddDeleteString(record); });
}

void GetItemValue::SetUpgradeRalityItem(int orderId) {
    RewriteMatching(orderId, [](const std::string& record) { return UpRalityString(record); });
}
