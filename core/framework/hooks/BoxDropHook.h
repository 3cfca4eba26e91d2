#pragma once

namespace Corvex {

// Implemented by a component (BoxDropObj) beside a unit that may drop a pickup when hit.
class BoxDropHook {
public:
    virtual ~BoxDropHook() = default;
    virtual void SpawnDropObj() = 0;
};

}  // namespace Corvex
