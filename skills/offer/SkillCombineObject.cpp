/*
 * Registers this marker component type with the runtime and adds no behaviour.
 */
#include "skills/offer/SkillCombineObject.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(SkillCombineObject);
