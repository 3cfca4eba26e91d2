/*
 * Keeps a table of named methods and calls the matching ones on an object's components when an
 * animation event names them.
 */
#include "platform/anim/AnimationEvents.h"

#include <set>

#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"

namespace rs {

std::vector<AnimationEvents::Entry>& AnimationEvents::Table() {
    // Built on first use, because RS_ANIMATION_EVENT registers from static initializers whose
    // order across .cpp files is not fixed.
    static std::vector<Entry> table;
    return table;
}

int AnimationEvents::Send(GameObject& object, const std::string& method) {
    // Gathered before the first call, so a method that changes the object's component list does
    // not disturb the calling loop.
    std::vector<Component*> components;
    for (const auto& c : object.components()) {
        if (!c->destroyPending()) {
            components.push_back(c.get());
        }
    }
    int called = 0;
    for (Component* component : components) {
        for (const Entry& entry : Table()) {
            if (entry.method == method && entry.call(*component)) {
                ++called;
                break;  // one call per component even when base and derived both registered it
            }
        }
    }
    if (called == 0) {
        static std::set<std::string> warned;
        if (warned.insert(method).second) {
            DevLog().warn("animation event '{}' on '{}' has no receiver", method, object.name());
        }
    }
    return called;
}

}  // namespace rs
