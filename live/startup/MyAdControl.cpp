/*
 * Has the platform set up rewarded videos once, when the component starts.
 */
#include "live/startup/MyAdControl.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/RewardedVideo.h"

RS_REGISTER_COMPONENT(MyAdControl);

void MyAdControl::Start() {
    rs::RewardedVideo::Initialize();
}
