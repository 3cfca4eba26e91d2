/*
 * Moves paid purchases from the provider to the game's handler through a saved list. Buy and the
 * provider's Initialize add to that list through Keep, and DeliverKept walks it, granting each
 * entry and then forgetting it. Transaction ids tie the steps together: they stop an entry being
 * listed twice and mark what was already granted. All state is static, so the program has one
 * provider and one handler at a time.
 */
#include "platform/store/Store.h"

#include <algorithm>
#include <utility>

#include "platform/data/SaveStore.h"
#include "platform/runtime/DevLog.h"

namespace rs {

void Store::SetProvider(std::unique_ptr<StoreProvider> provider) {
    provider_ = std::move(provider);
    if (provider_) {
        // Runs before DeliverKept so that purchases cleared here are part of the walk below.
        provider_->Initialize(&Store::Keep);
    }
    DeliverKept();
}

StoreProvider* Store::provider() {
    return provider_.get();
}

StoreOutcome Store::Buy(const std::string& productId) {
    if (!provider_ || Catalogue().Find(productId) == nullptr) {
        DevLog().warn("store: {} cannot be bought ({})", productId,
                      provider_ ? "not in the catalogue" : "no store");
        return StoreOutcome::Fail;
    }
    StoreOutcome result = StoreOutcome::Fail;
    // The callback writes to a local by reference, so the provider must answer before Purchase
    // returns. Without an answer the result stays Fail.
    provider_->Purchase(productId, [&result](StoreOutcome outcome, const StoreDelivery& delivery) {
        result = outcome;
        if (outcome == StoreOutcome::Complete) {
            Keep({delivery});
        }
    });
    // Inside a running walk this returns at once, and the outer walk picks up the new entry.
    // Complete therefore means paid, not necessarily granted yet.
    DeliverKept();
    return result;
}

void Store::InstallHandler(StoreDeliveryHandler* handler) {
    handler_ = handler;
    DeliverKept();
}

void Store::UninstallHandler(const StoreDeliveryHandler* handler) {
    // A handler that has already been replaced can't remove its successor.
    if (handler_ == handler) {
        handler_ = nullptr;
    }
}

std::vector<StoreDelivery> Store::KeptDeliveries() {
    return SaveStore::Default().GetRecordList<StoreDelivery>(KeyDeliveries);
}

bool Store::WasGranted(const std::string& transactionId) {
    const std::vector<std::string> granted = SaveStore::Default().GetStringList(KeyGranted);
    return std::find(granted.begin(), granted.end(), transactionId) != granted.end();
}

void Store::Keep(const std::vector<StoreDelivery>& deliveries) {
    std::vector<StoreDelivery> kept = KeptDeliveries();
    for (const StoreDelivery& delivery : deliveries) {
        const bool known = std::any_of(kept.begin(), kept.end(), [&](const StoreDelivery& entry) {
            return entry.TransactionID == delivery.TransactionID;
        });
        if (!known) {
            kept.push_back(delivery);
        }
    }
    SaveStore::Default().SetRecordList(KeyDeliveries, kept);
}

void Store::Forget(const StoreDelivery& delivery) {
    std::vector<StoreDelivery> kept = KeptDeliveries();
    std::erase_if(kept,
                  [&](const StoreDelivery& entry) { return entry.TransactionID == delivery.TransactionID; });
    SaveStore::Default().SetRecordList(KeyDeliveries, kept);
    // The provider hears of the delivery only after it has left the saved list.
    if (provider_) {
        provider_->Acknowledge(delivery);
    }
}

void Store::DeliverKept() {
    // A grant that buys again (or a notice listener that does) must not start a second walk.
    if (handler_ == nullptr || delivering_) {
        return;
    }
    delivering_ = true;
    // Each success changes the saved list, and a grant may add to it, so the walk rereads it from
    // the start. It ends after a pass without progress: with A failing and B deliverable, pass one
    // delivers B, pass two only retries A and stops. The handler is checked again because a grant
    // may uninstall it.
    for (bool progressed = true; progressed && handler_ != nullptr;) {
        progressed = false;
        for (const StoreDelivery& delivery : KeptDeliveries()) {
            if (DeliverOne(delivery)) {
                progressed = true;
                break;
            }
        }
    }
    delivering_ = false;
}

bool Store::DeliverOne(const StoreDelivery& delivery) {
    // The grant was committed but the entry is still listed, as when the game stopped before
    // Forget. It is removed without paying again.
    if (WasGranted(delivery.TransactionID)) {
        Forget(delivery);
        return true;
    }
    const StoreProduct* product = Catalogue().Find(delivery.ProductID);
    if (product == nullptr) {
        // Kept: a catalogue that lists the product again delivers it then.
        DevLog().error("store: delivery {} of {} names no catalogue product", delivery.TransactionID,
                       delivery.ProductID);
        return false;
    }
    SaveStore& store = SaveStore::Default();
    // Delivered goes to the handler that made the grant, even if another is installed meanwhile.
    StoreDeliveryHandler* handler = handler_;
    const bool granted = store.InTransaction([&] {
        handler->Grant(*product, delivery);
        std::vector<std::string> done = store.GetStringList(KeyGranted);
        done.push_back(delivery.TransactionID);
        store.SetStringList(KeyGranted, done);
    });
    if (!granted) {
        DevLog().error("store: delivery {} of {} could not be kept as granted; it comes again",
                       delivery.TransactionID, delivery.ProductID);
        return false;
    }
    Forget(delivery);
    DevLog().info("store: {} delivered ({})", delivery.ProductID, delivery.TransactionID);
    handler->Delivered(*product, delivery);
    PurchaseDone.Raise(delivery.ProductID);
    return true;
}

}  // namespace rs
