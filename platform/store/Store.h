#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/StoreOutcome.h"
#include "platform/store/StoreCatalogue.h"
#include "platform/store/StoreDelivery.h"
#include "platform/store/StoreDeliveryHandler.h"
#include "platform/store/StoreProvider.h"

namespace rs {

// The game's store: the catalogue, purchases through the provider, and deliveries. A paid
// purchase is kept in the save store until the game's handler has granted it; the grant and the
// record of its transaction form one commit, so a delivery replayed after a restart pays nothing
// twice. Deliveries wait while no handler is installed.
class Store {
public:
    static constexpr const char* KeyDeliveries = "StoreDeliveries";
    static constexpr const char* KeyGranted = "StoreGrantedTransactions";

    // The delivery notice: the product id of each delivery granted.
    static inline Event<std::string> PurchaseDone;

    // Plugs the provider in and takes the purchases that cleared while the game was closed.
    static void SetProvider(std::unique_ptr<StoreProvider> provider);
    static StoreProvider* provider();
    static const StoreCatalogue& Catalogue() { return StoreCatalogue::Load(); }

    // Asks the provider to sell the product; a complete purchase is delivered before this returns
    // when a handler is installed. A product the catalogue lacks is refused as a failure.
    static StoreOutcome Buy(const std::string& productId);

    static void InstallHandler(StoreDeliveryHandler* handler);
    static void UninstallHandler(const StoreDeliveryHandler* handler);
    // Hands every kept delivery to the handler, oldest first.
    static void DeliverKept();

    static std::vector<StoreDelivery> KeptDeliveries();
    static bool WasGranted(const std::string& transactionId);

private:
    static void Keep(const std::vector<StoreDelivery>& deliveries);
    static void Forget(const StoreDelivery& delivery);
    // False when the grant could not be made durable: the delivery stays kept for a later try.
    static bool DeliverOne(const StoreDelivery& delivery);

    static inline std::unique_ptr<StoreProvider> provider_;
    static inline StoreDeliveryHandler* handler_ = nullptr;
    static inline bool delivering_ = false;
};

}  // namespace rs
