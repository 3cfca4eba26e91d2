/*
 * Registers the component and, on Awake, claims the shared Instance for it.
 */
#include "core/framework/ads/GameAdsComtrol.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Singleton.h"

RS_REGISTER_COMPONENT(GameAdsComtrol);

void GameAdsComtrol::Awake() {
    rs::Singleton::ClaimLast(Instance, this);
}
