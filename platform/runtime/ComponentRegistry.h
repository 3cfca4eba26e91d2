#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/runtime/Component.h"
#include "platform/runtime/FieldArchive.h"

namespace rs {

// Component types by name, so templates written as data can create them and fill their fields.
// A name belongs to one class: a second class registering it is refused with an exception (at
// start-up, where registration runs, that ends the program with the message).
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using FieldWalk = void (*)(FieldArchive& archive, Component& component);

    template <class T>
    static bool Add() {
        static_assert(std::is_same_v<typename T::Self, T>,
                      "a component class declares itself with RS_COMPONENT(Type, Base)");
        return Enter(
            T::kTypeName, typeid(T), [] { return std::make_unique<T>(); },
            [](FieldArchive& archive, Component& component) {
                ArchiveFields(archive, static_cast<T&>(component));
            });
    }
    static std::unique_ptr<Component> Create(const std::string& typeName);
    static bool Has(const std::string& typeName);
    // Reads or writes the declared fields of a registered component; false for unknown types.
    static bool ArchiveComponentFields(FieldArchive& archive, Component& component);

private:
    struct Entry {
        std::type_index type;
        Factory factory;
        FieldWalk walk;
    };
    // Registering the same class again is harmless; another class under a taken name throws.
    static bool Enter(const char* typeName, std::type_index type, Factory factory, FieldWalk walk);
    static std::map<std::string, Entry>& Entries();
};

}  // namespace rs

// Put once in the component's .cpp file.
#define RS_REGISTER_COMPONENT(Type) \
    static const bool rs_registered_##Type = ::rs::ComponentRegistry::Add<Type>()
