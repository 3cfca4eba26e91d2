#pragma once

#include <optional>
#include <string>
#include <string_view>

// Keeps stored text that could not be read: it is copied under a backup entry of its own before
// anything overwrites the original entry, so a damaged save is never lost. Text that could not be
// copied is held: writers ask MayReplace first, which copies it then or refuses.
class StoredText {
public:
    // The stored text of key whatever type it was stored as, or none when key does not exist.
    static std::optional<std::string> Raw(std::string_view key);
    // Copies the entry's text to the first free "<key>_Unreadable[_n]" entry and logs it; answers
    // the backup entry's name, or none (and the text is held) when the copy could not be made durable.
    static std::optional<std::string> KeepUnreadable(std::string_view key);
    // Notes that key's stored text could not be read and has not been copied.
    static void Hold(std::string_view key);
    // True when a writer may overwrite key: its text was read whole, was copied, has changed
    // since, or is copied now. False (logged) while the copy still cannot be made.
    static bool MayReplace(std::string_view key);
};
