#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "platform/runtime/Component.h"

namespace rs {

// Whether a component is a T, as dynamic_cast answers it, but asked of the runtime type system
// only once per concrete class: the answer and the pointer adjustment are the same for every
// component of that class, and the lookups by type on every activation add up.
template <class T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
        thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsetOf;
        const std::type_info* type = &typeid(*component);
        const auto known = offsetOf.find(type);
        if (known != offsetOf.end()) {
            return known->second == kNotA
                       ? nullptr
                       : reinterpret_cast<T*>(reinterpret_cast<std::byte*>(component) + known->second);
        }
        T* const found = dynamic_cast<T*>(component);
        offsetOf.emplace(type, found == nullptr ? kNotA
                                                : reinterpret_cast<std::byte*>(found) -
                                                      reinterpret_cast<std::byte*>(component));
        return found;
    }
}

}  // namespace rs
