#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/data/AuthoredFile.h"
#include "platform/runtime/FieldArchive.h"
#include "platform/runtime/GameObject.h"

namespace rs {

// Authored data by resource path ("ListData/MyGameData" reads <data dir>/ListData/MyGameData.json).
// A file is either a record, the JSON of a record's declared fields, or a template,
// {"template": {object}}, an object tree:
//   {"name": "Gun", "active": true, "tag": "Untagged", "layer": 0,
//    "position": {"x":0,"y":0,"z":0}, "euler": {"x":0,"y":90,"z":0} (or "rotation": {x,y,z,w}),
//    "scale": {"x":1,"y":1,"z":1},
//    "components": [{"type": "Weapon", "enabled": true, "fields": {"range": 5}}],
//    "children": [ ...objects... ]}
// References in fields: null, {"path": "Turret/Muzzle", "component": "Weapon"} for an object of the
// same tree ("" is its root; the component is optional), or {"asset": "Prefab/Shot"} for a template.
// Each asset is loaded once on first use and the very same object is answered afterwards. A missing
// or wrong-kind asset answers none and is reported (DataProblems); the next call tries again. A
// record file none of whose members is a field of the type asked for is of another kind: refused.
// Template objects live outside every scene and never run; rs::Instantiate copies them into one.
class Assets {
public:
    static GameObject* LoadTemplate(const std::string& path);
    // The template at path when T is GameObject, its root's T component when T is a component,
    // otherwise the record of type T at path.
    template <class T>
    static T* Load(const std::string& path);

    // The resource path (and component type) a template root or its component was loaded from.
    static std::pair<std::string, std::string> NameOf(const Object* target);
    // The object a reference names and, when it names a component, that component's type name.
    static std::pair<const GameObject*, std::string> ObjectAndComponentOf(const Object* target);
    static Component* FindComponent(const GameObject& object, const std::string& typeName);
    // Forgets every record and template (and the problems met reading them), for the data check and
    // for tests that change the data directory.
    static void UnloadAll();

private:
    using RecordFactory = std::shared_ptr<void> (*)();
    static void* LoadRecord(const std::string& path, const std::type_info& type, RecordFactory create,
                            AuthoredFile::RecordWalk walk);
    static void ReportWrongKind(const std::string& path, const char* wanted);
};

template <class T>
T* Assets::Load(const std::string& path) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return LoadTemplate(path);
    } else if constexpr (std::is_base_of_v<Component, T>) {
        GameObject* root = LoadTemplate(path);
        if (root == nullptr) {
            return nullptr;
        }
        T* component = root->GetComponent<T>();
        if (component == nullptr) {
            ReportWrongKind(path, T::kTypeName);
        }
        return component;
    } else {
        return static_cast<T*>(LoadRecord(
            path, typeid(T), [] { return std::shared_ptr<void>(std::make_shared<T>()); },
            [](FieldArchive& archive, void* record) { ArchiveValue(archive, *static_cast<T*>(record)); }));
    }
}

}  // namespace rs
