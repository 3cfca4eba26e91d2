#pragma once

#include <string>

namespace rs {

// A facility (input, physics, navigation, animation, sound, rendering) that the engine steps at
// fixed points of every frame. Hooks run in the order the systems were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}               // input: before anything else
    virtual void FixedStep(float /*dt*/) {}    // after the components' FixedUpdate of each fixed step
    virtual void AfterUpdate(float /*dt*/) {}  // after Update and routines, before LateUpdate
    virtual void EndFrame() {}                 // after LateUpdate: drawing
    virtual void SceneUnloading() {}           // before the old scene's objects are discarded
    virtual void SceneLoaded(const std::string& /*name*/) {}  // after the new scene is built and awake
};

}  // namespace rs
