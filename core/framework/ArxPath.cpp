/*
 * Registers ArxPath as a component; the class itself holds only data.
 */
#include "core/framework/ArxPath.h"

#include "platform/runtime/ComponentRegistry.h"

namespace Corvex {

RS_REGISTER_COMPONENT(ArxPath);

}  // namespace Corvex
