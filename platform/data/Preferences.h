#pragma once

#include <memory>
#include <string_view>

#include "platform/data/StoreDatabase.h"

namespace rs {

// Local preferences: integers by key, kept in the save file's database under their own space,
// so the save store's DeleteAll leaves them alone. Each Set is durable before it returns.
//
//   rs::Preferences::Default().SetInt("p0_lvl", level);
class Preferences {
public:
    // The space of the save file's database these keys live in.
    static constexpr std::string_view kSpace = "prefs";
    static Preferences& Default();
    explicit Preferences(std::shared_ptr<StoreDatabase> database);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool SetInt(std::string_view key, int value);
    bool DeleteKey(std::string_view key);

private:
    std::shared_ptr<StoreDatabase> database_;
};

}  // namespace rs
