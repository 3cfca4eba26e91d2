#pragma once

#include <optional>
#include <string_view>

namespace rs {

// How a purchase asked of the store ended: paid (a delivery follows), failed, cancelled by the
// player, or waiting for the payment to clear (delivered at a later start).
enum class StoreOutcome { Complete, Fail, Cancel, Pending };

// "complete", "fail", "cancel" or "pending"; nothing for any other text.
std::optional<StoreOutcome> ParseStoreOutcome(std::string_view text);

}  // namespace rs
