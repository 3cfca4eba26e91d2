#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/StoreOutcome.h"
#include "platform/store/StoreDelivery.h"

namespace rs {

// Where purchases are paid. A provider answers each purchase once; a complete answer carries
// the delivery. Purchases that cleared while the game was closed come back from Initialize.
class StoreProvider {
public:
    using Answer = std::function<void(StoreOutcome, const StoreDelivery&)>;

    virtual ~StoreProvider() = default;
    // The purchases paid since the last start. take runs inside the save store's commit that
    // forgets them on the provider's side, so none is lost or handed over twice.
    virtual void Initialize(const std::function<void(const std::vector<StoreDelivery>&)>& take) = 0;
    virtual void Purchase(const std::string& productId, const Answer& answer) = 0;
    // The game has granted the delivery; the provider may forget it.
    virtual void Acknowledge(const StoreDelivery& /*delivery*/) {}
};

}  // namespace rs
