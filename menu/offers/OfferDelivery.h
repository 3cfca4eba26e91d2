#pragma once

#include "menu/offers/OfferGrant.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/store/StoreDeliveryHandler.h"

// The menu's one listener to the store's deliveries, whatever popup is open: pays each delivered
// product's reward list to the wallet and grants the offer by its id, once per transaction, then
// tells the open popups what was granted. It listens once the item service is in the scene, so
// no item is granted into nowhere.
class OfferDelivery : public rs::Component, public rs::StoreDeliveryHandler {
    RS_COMPONENT(OfferDelivery, rs::Component)
public:
    // Raised after each delivery was granted and kept, with what it granted.
    static inline rs::Event<const OfferGrant&> Granted;

    void Grant(const rs::StoreProduct& product, const rs::StoreDelivery& delivery) override;
    void Delivered(const rs::StoreProduct& product, const rs::StoreDelivery& delivery) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Listen();

    bool listening_ = false;
    OfferGrant last_;
};
