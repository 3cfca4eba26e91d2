/*
 * Registers the two test components declared in the header by type.
 */
#include "TestComponents.h"

#include "platform/runtime/ComponentRegistry.h"

namespace datatest {

RS_REGISTER_COMPONENT(Barrel);
RS_REGISTER_COMPONENT(Turret);

}  // namespace datatest
