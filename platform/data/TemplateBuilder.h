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
// component types by name, then points the references inside the tree at their targets. What it
// cannot take (an unknown component type, a value of the wrong kind, a reference that finds
// nothing) is skipped and reported as a DataProblems entry.
class TemplateBuilder {
public:
    // origin: the template's resource path; file: the data file it was read from (reports name it,
    // or the origin when there is none).
    TemplateBuilder(World& world, std::string origin, std::string file = {});

    // The root object; none when the JSON is not an object. Asset references stay pending.
    GameObject* Build(const nlohmann::json& node);
    // Resolves the references into other templates; call after the root is known to the cache.
    void ResolveAssetReferences();

private:
    // where: the node's place in the file ("template.children[1]").
    GameObject* BuildObject(const nlohmann::json& node, Transform* parent, const std::string& where);
    void ReadHeader(const nlohmann::json& node, GameObject& object, const std::string& where);
    void ReadTransform(const nlohmann::json& node, Transform& transform, const std::string& where);
    void AddComponent(const nlohmann::json& description, GameObject& object, const std::string& where);
    void ResolveTreeReferences(GameObject& root);
    void Report(const std::string& where, const std::string& reason) const;

    World& world_;
    std::string origin_;
    std::string source_;
    std::vector<JsonReader::PendingReference> treeReferences_;
    std::vector<JsonReader::PendingReference> assetReferences_;
};

}  // namespace rs
