/*
 * Supplies axis 0 (x) to the linear layout, which does the placing.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(HorizontalLayoutGroup);

int HorizontalLayoutGroup::mainAxis() const {
    return 0;
}

}  // namespace rs
