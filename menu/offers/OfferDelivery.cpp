/*
 * Turns store deliveries into wallet currency and offer grants. Grant pays and leaves its result
 * in last_; Delivered then refreshes the top bar and raises Granted with that result, so Grant has
 * to run first.
 */
#include "menu/offers/OfferDelivery.h"

#include "core/services/Wallet.h"
#include "items/service/MyItemManager.h"
#include "menu/offers/OfferGrants.h"
#include "menu/offers/OfferIds.h"
#include "menu/offers/OfferPacks.h"
#include "menu/topbar/MenuInfoManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/store/Store.h"

RS_REGISTER_COMPONENT(OfferDelivery);

void OfferDelivery::Start() {
    Listen();
}

void OfferDelivery::Update() {
    Listen();
}

// Tried from Start and then on every Update until the item service exists; listening_ keeps the
// handler from being installed twice.
void OfferDelivery::Listen() {
    if (listening_ || !MyItemManager::_instance) {
        return;
    }
    listening_ = true;
    rs::Store::InstallHandler(this);
}

void OfferDelivery::OnDestroy() {
    rs::Store::UninstallHandler(this);
}

void OfferDelivery::Grant(const rs::StoreProduct& product, const rs::StoreDelivery& delivery) {
    for (const rs::StoreReward& reward : product.Rewards) {
        Wallet::AddCurrency(reward.CurrencyID, reward.Amount);
    }
    // Outside the banner category the grant carries just the product id, so hasItem() is false.
    last_ = product.CategoryID == OfferIds::CategoryBanner
                ? OfferGrants::Apply(delivery.ProductID, OfferPacks::Load())
                : OfferGrant{delivery.ProductID};
}

void OfferDelivery::Delivered(const rs::StoreProduct& /*product*/, const rs::StoreDelivery& /*delivery*/) {
    if (MenuInfoManager* topBar = MenuInfoManager::_instance.get()) {
        topBar->IntitInfo();
    }
    // Copied so that listeners keep the same values even if another Grant replaces last_ while the
    // event is being raised.
    const OfferGrant grant = last_;
    Granted.Raise(grant);
}
