#pragma once

#include <optional>
#include <string>
#include <string_view>

// Keeps stored text that could not be read: it is copied under a backup entry of its own before
// anything overwrites the original entry, so a damaged save is never lost.
class StoredText {
public:
    // The stored text of key whatever type it was stored as, or none when key does not exist.
    static std::optional<std::string> Raw(std::string_view key);
    // Copies the entry's text to the first free "<key>_Unreadable[_n]" entry and logs it; answers
    // the backup entry's name, or none when the copy could not be made durable.
    static std::optional<std::string> KeepUnreadable(std::string_view key);
};
