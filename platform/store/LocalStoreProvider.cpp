/*
 * Ends each purchase with the outcome set on the provider and answers before Purchase returns. A
 * pending purchase goes into a saved list instead, which a later Initialize hands over as paid.
 * Both paths draw transaction ids from one saved counter.
 */
#include "platform/store/LocalStoreProvider.h"

#include "platform/data/SaveStore.h"
#include "platform/runtime/DevLog.h"

namespace rs {

void LocalStoreProvider::Initialize(const std::function<void(const std::vector<StoreDelivery>&)>& take) {
    SaveStore& store = SaveStore::Default();
    const std::vector<StoreDelivery> cleared = store.GetRecordList<StoreDelivery>(KeyPending);
    if (cleared.empty()) {
        return;
    }
    // Handing over and clearing the list share one transaction, so a purchase can't be dropped
    // from the pending list without having been taken.
    const bool kept = store.InTransaction([&] {
        take(cleared);
        store.DeleteKey(KeyPending);
    });
    DevLog().info("store: {} pending purchase(s) cleared{}", cleared.size(), kept ? "" : ", not kept");
}

void LocalStoreProvider::Purchase(const std::string& productId, const Answer& answer) {
    StoreDelivery delivery;
    delivery.ProductID = productId;
    // Cancelled and failed purchases use up no transaction number.
    if (outcome_ == StoreOutcome::Complete || outcome_ == StoreOutcome::Pending) {
        delivery.TransactionID = NextTransactionID();
    }
    if (outcome_ == StoreOutcome::Pending) {
        SaveStore& store = SaveStore::Default();
        std::vector<StoreDelivery> pending = store.GetRecordList<StoreDelivery>(KeyPending);
        pending.push_back(delivery);
        store.SetRecordList(KeyPending, pending);
    }
    DevLog().info("store: purchase of {} {}", productId,
                  outcome_ == StoreOutcome::Complete  ? "paid"
                  : outcome_ == StoreOutcome::Pending ? "pending"
                  : outcome_ == StoreOutcome::Cancel  ? "cancelled"
                                                      : "failed");
    if (answer) {
        // Only a complete purchase carries its delivery; a pending one is answered with an empty
        // record.
        answer(outcome_, outcome_ == StoreOutcome::Complete ? delivery : StoreDelivery{});
    }
}

std::string LocalStoreProvider::NextTransactionID() {
    SaveStore& store = SaveStore::Default();
    // With no saved count the first id is "local-1", then "local-2".
    const int next = store.GetInt(KeyTransactionCount, 0) + 1;
    store.SetInt(KeyTransactionCount, next);
    return "local-" + std::to_string(next);
}

}  // namespace rs
