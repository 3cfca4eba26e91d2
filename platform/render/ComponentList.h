#pragma once

#include <algorithm>
#include <vector>

namespace rs {

// The live, enabled components of one type, kept by the components themselves (added when
// enabled, removed when disabled) so the renderer and simulators never search the scene.
template <class T>
class ComponentList {
public:
    static void Add(T* component) {
        auto& all = Items();
        if (std::find(all.begin(), all.end(), component) == all.end()) {
            all.push_back(component);
        }
    }
    static void Remove(T* component) { std::erase(Items(), component); }
    static const std::vector<T*>& All() { return Items(); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace rs
