#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/runtime/Component.h"

namespace rs {

// Component types by name, so templates written as data can create them.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static bool Add() {
        Map()[T::kTypeName] = [] { return std::make_unique<T>(); };
        return true;
    }
    static std::unique_ptr<Component> Create(const std::string& typeName);
    static bool Has(const std::string& typeName);
    static std::map<std::string, Factory>& Map();
};

}  // namespace rs

// Put once in the component's .cpp file.
#define RS_REGISTER_COMPONENT(Type) \
    static const bool rs_registered_##Type = ::rs::ComponentRegistry::Add<Type>()
