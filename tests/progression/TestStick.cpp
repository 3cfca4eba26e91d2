/*
 * Registers the TestStick component from within its own namespace, run_test.
 */
#include "platform/runtime/ComponentRegistry.h"
#include "run/ControllerFixture.h"

namespace run_test {
RS_REGISTER_COMPONENT(TestStick);
}  // namespace run_test
