/*
 * Maps a store result text to its enum value by exact, case-sensitive comparison, so "Complete" or
 * an empty text gives nullopt.
 */
#include "platform/runtime/StoreOutcome.h"

namespace rs {

std::optional<StoreOutcome> ParseStoreOutcome(std::string_view text) {
    if (text == "complete") {
        return StoreOutcome::Complete;
    }
    if (text == "fail") {
        return StoreOutcome::Fail;
    }
    if (text == "cancel") {
        return StoreOutcome::Cancel;
    }
    if (text == "pending") {
        return StoreOutcome::Pending;
    }
    return std::nullopt;
}

}  // namespace rs
