#pragma once

#include <string>
#include <vector>

#include "platform/runtime/StoreOutcome.h"
#include "platform/store/StoreProvider.h"

namespace rs {

// The desktop's store: nothing is charged; a purchase ends the way it was asked to. A pending
// purchase is kept in the save store and clears at the next start.
class LocalStoreProvider : public StoreProvider {
public:
    static constexpr const char* KeyPending = "StorePendingPurchases";
    static constexpr const char* KeyTransactionCount = "StoreTransactionCount";

    explicit LocalStoreProvider(StoreOutcome outcome = StoreOutcome::Complete) : outcome_(outcome) {}

    void Initialize(const std::function<void(const std::vector<StoreDelivery>&)>& take) override;
    void Purchase(const std::string& productId, const Answer& answer) override;

    void SetOutcome(StoreOutcome outcome) { outcome_ = outcome; }
    StoreOutcome outcome() const { return outcome_; }

private:
    // A transaction id never given before in this save file.
    static std::string NextTransactionID();

    StoreOutcome outcome_;
};

}  // namespace rs
