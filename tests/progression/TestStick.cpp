#include "run/ControllerFixture.h"
#include "platform/runtime/ComponentRegistry.h"

namespace run_test {
RS_REGISTER_COMPONENT(TestStick);
}  // namespace run_test
