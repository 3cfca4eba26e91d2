/*
 * Runs one countdown from the first frame, then either returns this object to the pool or sets the
 * active state of the listed objects.
 */
#include "core/framework/EventTimer.h"

#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"

namespace Corvex {

RS_REGISTER_COMPONENT(EventTimer);

void EventTimer::Start() {
    StartRoutine(Countdown());
}

rs::Routine EventTimer::Countdown() {
    co_await rs::WaitForSeconds{Timer};
    // This test comes first, so DestroyObj too needs something listed.
    if (ObjectShow.empty()) {
        co_return;
    }
    if (DestroyObj) {
        ObjectPoolManager::Unspawn(gameObject());
        co_return;
    }
    for (const rs::Ref<rs::GameObject>& shown : ObjectShow) {
        if (shown) {
            shown->SetActive(ShowBol);
        }
    }
}

}  // namespace Corvex
