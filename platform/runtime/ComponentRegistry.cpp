/*
 * Keeps a process-wide table from type name to class, factory and field walk, filled by
 * registration and read when data creates a component or archives its fields.
 */
#include "platform/runtime/ComponentRegistry.h"

#include <stdexcept>

namespace rs {

// A function-local static exists from the first call, so registrations in other files' static
// initialisers work in whatever order they run.
std::map<std::string, ComponentRegistry::Entry>& ComponentRegistry::Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

bool ComponentRegistry::Enter(const char* typeName, std::type_index type, Factory factory, FieldWalk walk) {
    const auto [found, inserted] = Entries().try_emplace(typeName, Entry{type, std::move(factory), walk});
    if (!inserted && found->second.type != type) {
        throw std::logic_error(std::string("component type name '") + typeName +
                               "' is registered by two different classes; data could not tell them apart");
    }
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    const auto found = Entries().find(typeName);
    return found == Entries().end() ? nullptr : found->second.factory();
}

bool ComponentRegistry::Has(const std::string& typeName) {
    return Entries().contains(typeName);
}

bool ComponentRegistry::ArchiveComponentFields(FieldArchive& archive, Component& component) {
    const auto found = Entries().find(component.TypeName());
    // The walk downcasts with static_cast, so the dynamic type must match exactly; a subclass
    // reporting its parent's name gets false.
    if (found == Entries().end() || found->second.type != std::type_index(typeid(component))) {
        return false;
    }
    found->second.walk(archive, component);
    return true;
}

}  // namespace rs
