/*
 * Activates the app directly if the SDK already runs, otherwise from the callback passed to Init.
 */
#include "live/startup/SocialInit.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/SocialSdk.h"

RS_REGISTER_COMPONENT(SocialInit);

void SocialInit::Awake() {
    if (rs::SocialSdk::IsInitialized()) {
        rs::SocialSdk::ActivateApp();
        return;
    }
    rs::SocialSdk::Init([] { rs::SocialSdk::ActivateApp(); });
}
