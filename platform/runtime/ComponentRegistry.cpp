#include "platform/runtime/ComponentRegistry.h"

namespace rs {

std::map<std::string, ComponentRegistry::Factory>& ComponentRegistry::Map() {
    static std::map<std::string, Factory> factories;
    return factories;
}

std::map<std::string, ComponentRegistry::FieldWalk>& ComponentRegistry::Walks() {
    static std::map<std::string, FieldWalk> walks;
    return walks;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    const auto found = Map().find(typeName);
    return found == Map().end() ? nullptr : found->second();
}

bool ComponentRegistry::Has(const std::string& typeName) {
    return Map().contains(typeName);
}

bool ComponentRegistry::ArchiveComponentFields(FieldArchive& archive, Component& component) {
    const auto found = Walks().find(component.TypeName());
    if (found == Walks().end()) {
        return false;
    }
    found->second(archive, component);
    return true;
}

}  // namespace rs
