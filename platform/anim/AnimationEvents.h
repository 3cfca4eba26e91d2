#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"

namespace rs {

class GameObject;

// Methods that animation events may call, by name. A component type makes one of its methods
// callable with RS_ANIMATION_EVENT(Type, Method) in its .cpp; derived types inherit it.
class AnimationEvents {
public:
    // Returns true when the component was of the registered type and the method ran.
    using Caller = std::function<bool(Component&)>;

    template <class T, class Fn>
    static bool Register(const std::string& method, Fn fn) {
        Table().push_back({method, [fn](Component& c) {
                               if (auto* typed = dynamic_cast<T*>(&c)) {
                                   fn(*typed);
                                   return true;
                               }
                               return false;
                           }});
        return true;
    }

    // Calls the method on every component of the object that has it; returns how many ran.
    static int Send(GameObject& object, const std::string& method);

private:
    struct Entry {
        std::string method;
        Caller call;
    };
    static std::vector<Entry>& Table();
};

}  // namespace rs

#define RS_ANIMATION_EVENT(Type, Method)                     \
    static const bool rs_animation_event_##Type##_##Method = \
        ::rs::AnimationEvents::Register<Type>(#Method, [](Type& component) { component.Method(); })
