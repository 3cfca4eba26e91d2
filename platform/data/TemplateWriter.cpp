/*
 * Saves an object tree as indented template JSON by walking it from the root down, one node per
 * object with its transform, components and children nested inside. The same root is passed to
 * every node, since a reference held by a component is written as a path when its target lies in
 * that root's tree and as an asset reference otherwise. Children and components waiting to be
 * destroyed are left out.
 */
#include "platform/data/TemplateWriter.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/data/Assets.h"
#include "platform/data/JsonWriter.h"
#include "platform/runtime/ComponentRegistry.h"

namespace rs {

namespace {

// Reads count floats in a row from values; count may be at most 4, one for each axis name.
nlohmann::json Axes(const float* values, int count) {
    static constexpr const char* kAxes[] = {"x", "y", "z", "w"};
    nlohmann::json axes = nlohmann::json::object();
    for (int i = 0; i < count; ++i) {
        axes[kAxes[i]] = values[i];
    }
    return axes;
}

// "Head/Barrel" of object below root, or none when object is not in root's tree.
std::optional<std::string> PathInTree(const GameObject& root, const GameObject* object) {
    // Climbs from the object, putting each parent's name in front: "Barrel", then "Head/Barrel",
    // until root is met. The root itself gives an empty path, which still differs from none.
    std::string path;
    for (const Transform* at = object ? object->transform() : nullptr; at != nullptr; at = at->parent()) {
        if (at == root.transform()) {
            return path;
        }
        path = path.empty() ? at->gameObject()->name() : at->gameObject()->name() + "/" + path;
    }
    return std::nullopt;
}

class TreeReferenceNamer {
public:
    explicit TreeReferenceNamer(const GameObject& root) : root_(root) {}

    void operator()(const Object* target, nlohmann::json& out) const {
        const auto [object, component] = Assets::ObjectAndComponentOf(target);
        if (const std::optional<std::string> path = PathInTree(root_, object)) {
            out = {{"path", *path}};
            // Without a component name the reference means the object itself.
            if (!component.empty()) {
                out["component"] = component;
            }
        } else {
            JsonWriter::NameAssetReference(target, out);
        }
    }

private:
    const GameObject& root_;
};

nlohmann::json ObjectJson(const GameObject& object, const GameObject& root) {
    const Transform& transform = *object.transform();
    const glm::vec3 position = transform.localPosition();
    // Written as a quaternion; Axes relies on its x, y, z and w lying in that order in memory.
    const glm::quat rotation = transform.localRotation();
    const glm::vec3 scale = transform.localScale();
    nlohmann::json node = {{"name", object.name()},
                           {"active", object.activeSelf()},
                           {"tag", object.tag()},
                           {"layer", object.layer()},
                           {"position", Axes(&position.x, 3)},
                           {"rotation", Axes(&rotation.x, 4)},
                           {"scale", Axes(&scale.x, 3)},
                           {"components", nlohmann::json::array()},
                           {"children", nlohmann::json::array()}};
    for (const auto& component : object.components()) {
        if (component->destroyPending()) {
            continue;
        }
        JsonWriter fields{TreeReferenceNamer(root)};
        fields.BeginRecord();
        ComponentRegistry::ArchiveComponentFields(fields, *component);
        node["components"].push_back({{"type", component->TypeName()},
                                      {"enabled", component->enabled()},
                                      {"fields", fields.result()}});
    }
    for (const Transform* child : transform.children()) {
        if (!child->gameObject()->destroyPending()) {
            node["children"].push_back(ObjectJson(*child->gameObject(), root));
        }
    }
    return node;
}

}  // namespace

// dump throws on a string that is not valid UTF-8, so names, tags and text fields must be.
std::string TemplateWriter::ToJson(const GameObject& root) {
    return nlohmann::json{{"template", ObjectJson(root, root)}}.dump(2);
}

}  // namespace rs
