/*
 * Gives the linear layout axis 1, the vertical one, as its main axis.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(VerticalLayoutGroup);

int VerticalLayoutGroup::mainAxis() const {
    return 1;
}

}  // namespace rs
