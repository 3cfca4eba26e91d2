#pragma once

#include <map>
#include <string>

#include "core/framework/anim/AnimClip.h"
#include "platform/runtime/Component.h"

namespace Corvex {

// Headless animator state of a unit: named flags, fired triggers and the clips that replace the
// controller's placeholder clips. Drawing and blending belong to the renderer's timelines.
class UnitAnimator : public rs::Component {
    RS_COMPONENT(UnitAnimator, rs::Component)
public:
    RS_FIELDS()

    void SetBool(const std::string& name, bool value) { flags_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { ++triggers_[name]; }
    int TriggerCount(const std::string& name) const;
    void OverrideClip(const std::string& placeholder, const AnimClip& clip) {
        overrides_[placeholder] = clip;
    }
    const AnimClip* FindOverride(const std::string& placeholder) const;

private:
    std::map<std::string, bool> flags_;
    std::map<std::string, int> triggers_;
    std::map<std::string, AnimClip> overrides_;
};

}  // namespace Corvex
