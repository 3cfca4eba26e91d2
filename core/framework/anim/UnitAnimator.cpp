/*
 * Looks up animator state by name without inserting anything: an unknown flag reads false, an
 * unknown trigger counts 0 and an unknown placeholder gives null.
 */
#include "core/framework/anim/UnitAnimator.h"

#include "platform/runtime/ComponentRegistry.h"

namespace Corvex {

RS_REGISTER_COMPONENT(UnitAnimator);

bool UnitAnimator::GetBool(const std::string& name) const {
    const auto found = flags_.find(name);
    return found != flags_.end() && found->second;
}

int UnitAnimator::TriggerCount(const std::string& name) const {
    const auto found = triggers_.find(name);
    return found == triggers_.end() ? 0 : found->second;
}

// The pointer leads into the map, so overriding the same placeholder again changes the clip it
// shows.
const AnimClip* UnitAnimator::FindOverride(const std::string& placeholder) const {
    const auto found = overrides_.find(placeholder);
    return found == overrides_.end() ? nullptr : &found->second;
}

}  // namespace Corvex
