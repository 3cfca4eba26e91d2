#pragma once

#include <glm/glm.hpp>

namespace Corvex {

// The framework pickup drop manager (CollectibleDropManager). Without one nothing drops.
class DropManagerHook {
public:
    virtual ~DropManagerHook() = default;
    virtual void UnitDestroyed(const glm::vec3& /*position*/) {}
};

}  // namespace Corvex
