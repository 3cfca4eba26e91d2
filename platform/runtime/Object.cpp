/*
 * Ties each object to a shared anchor that is deleted only once both object and handles are gone.
 */
#include "platform/runtime/Object.h"

namespace rs {

namespace {
uint64_t g_nextInstanceId = 1;
}

Object::Object() : anchor_(new Anchor{this, 0}), instanceId_(g_nextInstanceId++) {}

Object::~Object() {
    anchor_->target = nullptr;
    if (anchor_->handles == 0) {
        delete anchor_;
    }
}

}  // namespace rs
