#include "core/framework/db/Weapon.h"

#include "platform/runtime/ComponentRegistry.h"

namespace Corvex {
RS_REGISTER_COMPONENT(Weapon);
}  // namespace Corvex
