#include "platform/runtime/ComponentRegistry.h"

namespace rs {

std::map<std::string, ComponentRegistry::Factory>& ComponentRegistry::Map() {
    static std::map<std::string, Factory> factories;
    return factories;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    const auto found = Map().find(typeName);
    return found == Map().end() ? nullptr : found->second();
}

bool ComponentRegistry::Has(const std::string& typeName) {
    return Map().contains(typeName);
}

}  // namespace rs
