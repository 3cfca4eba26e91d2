#include "platform/data/TemplateBuilder.h"

#include <nlohmann/json.hpp>

#include "platform/data/Assets.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"

namespace rs {

namespace {

// Reads {"x":..,"y":..,"z":..[,"w":..]} into a glm value, keeping axes that are absent.
template <class V>
void ReadAxes(const nlohmann::json& node, const char* member, V& value) {
    const auto found = node.find(member);
    if (found != node.end()) {
        JsonReader reader(*found);
        ArchiveValue(reader, value);
    }
}

std::string LastSegment(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

TemplateBuilder::TemplateBuilder(World& world, std::string origin)
    : world_(world), origin_(std::move(origin)) {}

GameObject* TemplateBuilder::Build(const nlohmann::json& node) {
    if (!node.is_object()) {
        return nullptr;
    }
    // Components attach to the world that is current; template objects must stay in their own.
    World* const previous = World::Current();
    World::Install(&world_);
    GameObject* root = BuildObject(node, nullptr);
    World::Install(previous);
    ResolveTreeReferences(*root);
    return root;
}

GameObject* TemplateBuilder::BuildObject(const nlohmann::json& node, Transform* parent) {
    const std::string written = JsonReader::TextMember(node, "name");
    const std::string name = written.empty() ? LastSegment(origin_) : written;
    GameObject* object = world_.CreateObject(name, parent, false);
    if (const auto tag = node.find("tag"); tag != node.end() && tag->is_string()) {
        object->SetTag(tag->get<std::string>());
    }
    if (const auto layer = node.find("layer"); layer != node.end() && layer->is_number_integer()) {
        object->SetLayer(layer->get<int>());
    }
    if (const auto active = node.find("active"); active != node.end() && active->is_boolean()) {
        object->SetActive(active->get<bool>());
    }
    Transform& transform = *object->transform();
    glm::vec3 position = transform.localPosition();
    ReadAxes(node, "position", position);
    transform.SetLocalPosition(position);
    if (node.contains("euler")) {
        glm::vec3 euler(0);
        ReadAxes(node, "euler", euler);
        transform.SetLocalEulerAngles(euler);
    } else {
        glm::quat rotation = transform.localRotation();
        ReadAxes(node, "rotation", rotation);
        transform.SetLocalRotation(rotation);
    }
    glm::vec3 scale = transform.localScale();
    ReadAxes(node, "scale", scale);
    transform.SetLocalScale(scale);

    if (const auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (const nlohmann::json& description : *components) {
            AddComponent(description, *object);
        }
    }
    if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (const nlohmann::json& child : *children) {
            if (child.is_object()) {
                BuildObject(child, &transform);
            }
        }
    }
    return object;
}

void TemplateBuilder::AddComponent(const nlohmann::json& description, GameObject& object) {
    const std::string type = JsonReader::TextMember(description, "type");
    std::unique_ptr<Component> created = ComponentRegistry::Create(type);
    if (created == nullptr) {
        DevLog().warn("template {}: no component type named \"{}\" (object {})", origin_, type,
                      object.name());
        return;
    }
    Component* component = object.AttachComponent(std::move(created));
    if (const auto enabled = description.find("enabled");
        enabled != description.end() && enabled->is_boolean()) {
        component->SetEnabled(enabled->get<bool>());
    }
    const auto fields = description.find("fields");
    if (fields == description.end()) {
        return;
    }
    JsonReader reader(*fields);
    if (reader.BeginRecord()) {
        ComponentRegistry::ArchiveComponentFields(reader, *component);
    }
    for (JsonReader::PendingReference& reference : reader.pendingReferences()) {
        (reference.asset.empty() ? treeReferences_ : assetReferences_).push_back(std::move(reference));
    }
}

void TemplateBuilder::ResolveTreeReferences(GameObject& root) {
    for (const JsonReader::PendingReference& reference : treeReferences_) {
        Transform* holder = reference.path.empty() || reference.path == "."
                                ? root.transform()
                                : root.transform()->Find(reference.path);
        Object* target = holder ? holder->gameObject() : nullptr;
        if (holder && !reference.component.empty()) {
            target = Assets::FindComponent(*holder->gameObject(), reference.component);
        }
        if (target == nullptr || !reference.assign(target)) {
            DevLog().warn("template {}: the reference to \"{}\" {} finds nothing of the right kind", origin_,
                          reference.path.empty() ? "(root)" : reference.path, reference.component);
        }
    }
    treeReferences_.clear();
}

void TemplateBuilder::ResolveAssetReferences() {
    for (const JsonReader::PendingReference& reference : assetReferences_) {
        JsonReader::ResolveAssetReference(reference);
    }
    assetReferences_.clear();
}

}  // namespace rs
