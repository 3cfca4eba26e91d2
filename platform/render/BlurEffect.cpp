/*
 * Registers BlurEffect with the component registry; its settings are plain fields.
 */
#include "platform/render/BlurEffect.h"

#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(BlurEffect);

}  // namespace rs
