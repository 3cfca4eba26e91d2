#pragma once

#include <string>
#include <vector>

namespace rs {
class Component;
class GameObject;
class Object;
}  // namespace rs

// Where authored templates and their members lie, for the data check's reports: the templates
// under a data folder, the file an object was loaded from, and a component field's place in it.
class TemplatePlace {
public:
    // Resource paths ("Prefab_Corvex/Shots/Player/Laser") of every template file under a folder of
    // the data directory ("" for all), in name order.
    static std::vector<std::string> TemplatesUnder(const std::string& folder);
    // The data file of the template the object belongs to; fallback when it came from none.
    static std::string FileOf(const rs::Object* target, const std::string& fallback);
    // The component's place in its template file ("template.children[1].components[0]").
    static std::string ComponentMember(const rs::Component& component);
    // The object's place in its template file ("template.children[1]").
    static std::string ObjectMemberOf(const rs::GameObject& object);
    // A field of it ("template.components[0].fields.hitEffect").
    static std::string FieldMember(const rs::Component& component, const std::string& field);
};
