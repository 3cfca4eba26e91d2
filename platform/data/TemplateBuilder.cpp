/*
 * Turns a template's JSON into live objects depth first: each node gets its object, then its
 * header, transform, components and children, all made in the builder's world. Component fields
 * may refer to objects that are not built yet, so AddComponent only queues those references. Build
 * settles the ones inside the tree once the whole tree stands, while ResolveAssetReferences is a
 * separate, later step for the ones that name an asset. A bad part is reported with its place in
 * the JSON, and the rest is still built.
 */
#include "platform/data/TemplateBuilder.h"

#include <nlohmann/json.hpp>

#include "platform/data/Assets.h"
#include "platform/data/DataProblems.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Fields.h"

namespace rs {

namespace {

// The members of an object node besides its transform, components and children.
struct ObjectHeader {
    RS_RECORD(ObjectHeader)
    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    RS_FIELDS(RS_F(name), RS_F(tag), RS_F(layer), RS_F(active))
};

// The text after the last slash: "enemies/tank" gives "tank", and a path without a slash comes
// back whole.
std::string LastSegment(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Extends a place by one list step: "template.children[1]", "components" and 0 give
// "template.children[1].components[0]".
std::string Element(const std::string& where, const char* list, size_t index) {
    return where + "." + list + "[" + std::to_string(index) + "]";
}

}  // namespace

// origin_ is declared before source_, so it is set first; source_ copies the member because the
// parameter has been moved from by then.
TemplateBuilder::TemplateBuilder(World& world, std::string origin, std::string file)
    : world_(world), origin_(std::move(origin)), source_(file.empty() ? origin_ : std::move(file)) {}

void TemplateBuilder::Report(const std::string& where, const std::string& reason) const {
    DataProblems::Add(source_, where, reason);
}

GameObject* TemplateBuilder::Build(const nlohmann::json& node) {
    if (!node.is_object()) {
        return nullptr;
    }
    // Components attach to the world that is current; template objects must stay in their own.
    World* const previous = World::Current();
    World::Install(&world_);
    GameObject* root = BuildObject(node, nullptr, "template");
    World::Install(previous);
    // Needs the finished tree: a field in the first child may point into the second, which did not
    // exist when the field was read.
    ResolveTreeReferences(*root);
    return root;
}

GameObject* TemplateBuilder::BuildObject(const nlohmann::json& node, Transform* parent,
                                         const std::string& where) {
    // The path's last segment is only a starting name; ReadHeader replaces it when the node gives
    // one.
    GameObject* object = world_.CreateObject(LastSegment(origin_), parent, false);
    ReadHeader(node, *object, where);
    ReadTransform(node, *object->transform(), where);
    const auto components = node.find("components");
    if (components != node.end() && !components->is_array()) {
        Report(where + ".components", "is not an array; the object has no components");
    } else if (components != node.end()) {
        for (size_t i = 0; i < components->size(); ++i) {
            AddComponent((*components)[i], *object, Element(where, "components", i));
        }
    }
    const auto children = node.find("children");
    if (children != node.end() && !children->is_array()) {
        Report(where + ".children", "is not an array; the object has no children");
    } else if (children != node.end()) {
        // The index counts skipped entries too, so reported places match the JSON array.
        for (size_t i = 0; i < children->size(); ++i) {
            if ((*children)[i].is_object()) {
                BuildObject((*children)[i], object->transform(), Element(where, "children", i));
            } else {
                Report(Element(where, "children", i), "is not an object; skipped");
            }
        }
    }
    return object;
}

void TemplateBuilder::ReadHeader(const nlohmann::json& node, GameObject& object, const std::string& where) {
    ObjectHeader header;
    // Starting from the object's own values lets members absent from the JSON leave them as they
    // are. The name starts empty instead, so a missing or empty one keeps the name the object was
    // created with.
    header.tag = object.tag();
    header.layer = object.layer();
    header.active = object.activeSelf();
    JsonReader reader(node);
    reader.SetSource(source_, where);
    ArchiveValue(reader, header);
    if (!header.name.empty()) {
        object.SetName(header.name);
    }
    object.SetTag(header.tag);
    object.SetLayer(header.layer);
    object.SetActive(header.active);
}

void TemplateBuilder::ReadTransform(const nlohmann::json& node, Transform& transform,
                                    const std::string& where) {
    // Read the way the fields are: {"x":..,"y":..,"z":..[,"w":..]}, keeping axes that are absent.
    const auto read = [&](const char* member, auto& value) {
        const auto found = node.find(member);
        if (found != node.end()) {
            JsonReader reader(*found);
            reader.SetSource(source_, where + "." + member);
            ArchiveValue(reader, value);
        }
    };
    glm::vec3 position = transform.localPosition();
    read("position", position);
    transform.SetLocalPosition(position);
    // Euler angles win over a rotation when both are present. Their absent axes count as zero,
    // since they start from zero and not from the current rotation: {"y":90} sets x and z to 0.
    if (node.contains("euler")) {
        glm::vec3 euler(0);
        read("euler", euler);
        transform.SetLocalEulerAngles(euler);
    } else {
        glm::quat rotation = transform.localRotation();
        read("rotation", rotation);
        transform.SetLocalRotation(rotation);
    }
    glm::vec3 scale = transform.localScale();
    read("scale", scale);
    transform.SetLocalScale(scale);
}

void TemplateBuilder::AddComponent(const nlohmann::json& description, GameObject& object,
                                   const std::string& where) {
    const std::string type = JsonReader::TextMember(description, "type");
    std::unique_ptr<Component> created = ComponentRegistry::Create(type);
    if (created == nullptr) {
        Report(where + ".type", "names no known component type (\"" + type + "\"); skipped");
        return;
    }
    Component* component = object.AttachComponent(std::move(created));
    if (const auto enabled = description.find("enabled"); enabled != description.end()) {
        bool on = component->enabled();
        JsonReader reader(*enabled);
        reader.SetSource(source_, where + ".enabled");
        ArchiveValue(reader, on);
        component->SetEnabled(on);
    }
    const auto fields = description.find("fields");
    if (fields == description.end()) {
        return;
    }
    JsonReader reader(*fields);
    reader.SetSource(source_, where + ".fields");
    if (reader.BeginRecord()) {
        ComponentRegistry::ArchiveComponentFields(reader, *component);
    }
    // References are sorted by kind: an empty asset means the target lies in this tree. They are
    // moved out because the reader ends with this call.
    for (JsonReader::PendingReference& reference : reader.pendingReferences()) {
        (reference.asset.empty() ? treeReferences_ : assetReferences_).push_back(std::move(reference));
    }
}

void TemplateBuilder::ResolveTreeReferences(GameObject& root) {
    for (const JsonReader::PendingReference& reference : treeReferences_) {
        // An empty path or "." means the root itself; any other path is looked up from the root,
        // not from the object holding the field.
        Transform* holder = reference.path.empty() || reference.path == "."
                                ? root.transform()
                                : root.transform()->Find(reference.path);
        Object* target = holder ? holder->gameObject() : nullptr;
        if (holder && !reference.component.empty()) {
            target = Assets::FindComponent(*holder->gameObject(), reference.component);
        }
        // The null test comes first, so assign only gets a target that was found; its false answer
        // covers one that does not suit the field. Either way the loop goes on to the next
        // reference.
        if (target == nullptr || !reference.assign(target)) {
            Report(reference.member, "refers to \"" + (reference.path.empty() ? "(root)" : reference.path) +
                                         "\"" +
                                         (reference.component.empty() ? "" : " " + reference.component) +
                                         ", which finds nothing of the right kind in the template");
        }
    }
    treeReferences_.clear();
}

void TemplateBuilder::ResolveAssetReferences() {
    for (const JsonReader::PendingReference& reference : assetReferences_) {
        JsonReader::ResolveAssetReference(reference);
    }
    // Emptying the list makes a second call do nothing.
    assetReferences_.clear();
}

}  // namespace rs
