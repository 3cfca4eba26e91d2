#pragma once

#include "platform/store/StoreDelivery.h"
#include "platform/store/StoreProduct.h"

namespace rs {

// The game's side of a delivery. Grant runs inside the save store's commit that records the
// transaction as granted, so every write it makes there lands together with that record or not
// at all; Delivered follows once the commit is durable.
class StoreDeliveryHandler {
public:
    virtual ~StoreDeliveryHandler() = default;
    virtual void Grant(const StoreProduct& product, const StoreDelivery& delivery) = 0;
    virtual void Delivered(const StoreProduct& /*product*/, const StoreDelivery& /*delivery*/) {}
};

}  // namespace rs
