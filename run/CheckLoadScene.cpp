/*
 * Ties the global time scale to application focus: 1 with it, 0 without.
 */
#include "run/CheckLoadScene.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"

RS_REGISTER_COMPONENT(CheckLoadScene);

void CheckLoadScene::OnApplicationFocus(bool focused) {
    rs::Time::SetTimeScale(focused ? 1.0f : 0.0f);
}
