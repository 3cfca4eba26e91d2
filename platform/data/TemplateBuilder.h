#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/data/JsonReader.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"

namespace rs {

// Makes the object tree of a template's JSON in a world, components through the registry of
// component types by name, then points the references inside the tree at their targets.
class TemplateBuilder {
public:
    TemplateBuilder(World& world, std::string origin);

    // The root object; none when the JSON is not an object. Asset references stay pending.
    GameObject* Build(const nlohmann::json& node);
    // Resolves the references into other templates; call after the root is known to the cache.
    void ResolveAssetReferences();

private:
    GameObject* BuildObject(const nlohmann::json& node, Transform* parent);
    void AddComponent(const nlohmann::json& description, GameObject& object);
    void ResolveTreeReferences(GameObject& root);

    World& world_;
    std::string origin_;
    std::vector<JsonReader::PendingReference> treeReferences_;
    std::vector<JsonReader::PendingReference> assetReferences_;
};

}  // namespace rs
