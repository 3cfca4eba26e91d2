/*
 * Shifts the image's uvRect by speed times frame time, so the scroll rate does not depend on the
 * frame rate.
 */
#include "run/decor/BgOffset.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"

RS_REGISTER_COMPONENT(BgOffset);

void BgOffset::Update() {
    offset = speed * rs::Time::deltaTime();
    if (RawImage) {
        RawImage->uvRect.x += offset.x;
        RawImage->uvRect.y += offset.y;
    }
}
