#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/FieldArchive.h"

namespace rs {

// Component types by name, so templates written as data can create them and fill their fields.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using FieldWalk = void (*)(FieldArchive& archive, Component& component);

    template <class T>
    static bool Add() {
        Map()[T::kTypeName] = [] { return std::make_unique<T>(); };
        Walks()[T::kTypeName] = [](FieldArchive& archive, Component& component) {
            ArchiveFields(archive, static_cast<T&>(component));
        };
        return true;
    }
    static std::unique_ptr<Component> Create(const std::string& typeName);
    static bool Has(const std::string& typeName);
    // Reads or writes the declared fields of a registered component; false for unknown types.
    static bool ArchiveComponentFields(FieldArchive& archive, Component& component);
    static std::map<std::string, Factory>& Map();

private:
    static std::map<std::string, FieldWalk>& Walks();
};

}  // namespace rs

// Put once in the component's .cpp file.
#define RS_REGISTER_COMPONENT(Type) \
    static const bool rs_registered_##Type = ::rs::ComponentRegistry::Add<Type>()
