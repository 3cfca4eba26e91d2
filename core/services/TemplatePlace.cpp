/*
 * Translates between loaded objects and the places in the data files they are written in, so that
 * a report can point to an exact member. TemplatesUnder goes from folder to resource paths; the
 * other methods go from an object or component back to its file or member path. The member paths
 * build on each other: a field extends its component's path, which extends its object's path,
 * which recurses up to the root.
 */
#include "core/services/TemplatePlace.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/services/DataCheckReport.h"
#include "platform/data/Assets.h"
#include "platform/data/AuthoredFile.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Transform.h"

std::vector<std::string> TemplatePlace::TemplatesUnder(const std::string& folder) {
    const std::filesystem::path root = rs::Paths::dataDir();
    std::vector<std::string> paths;
    std::error_code ec;
    // increment(ec) is used because ++ would throw; an error ends the walk and the paths found so
    // far are still returned.
    for (std::filesystem::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        // A separate error code lets one unreadable entry be skipped without ending the walk.
        std::error_code entryEc;
        if (!it->is_regular_file(entryEc) || it->path().extension() != ".json") {
            continue;
        }
        const nlohmann::json parsed = rs::AuthoredFile::Parse(it->path());
        // The "template" key decides, so a list file that has only "templates" is left out.
        if (parsed.is_object() && parsed.contains("template")) {
            // Paths are relative to the data directory, not to folder, with forward slashes on
            // every platform.
            const std::string relative = it->path().lexically_relative(root).generic_string();
            paths.push_back(relative.substr(0, relative.size() - it->path().extension().string().size()));
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string TemplatePlace::FileOf(const rs::Object* target, const std::string& fallback) {
    const rs::GameObject* object = rs::Assets::ObjectAndComponentOf(target).first;
    // Climbs to the topmost object, as the name is looked up for the template's root.
    while (object != nullptr && object->transform()->parent() != nullptr) {
        object = object->transform()->parent()->gameObject();
    }
    const std::string path = rs::Assets::NameOf(object).first;
    return path.empty() ? fallback : DataCheckReport::FileOf(path);
}

std::string TemplatePlace::ObjectMemberOf(const rs::GameObject& object) {
    const rs::Transform* parent = object.transform()->parent();
    if (parent == nullptr) {
        return "template";
    }
    const auto& siblings = parent->children();
    const auto at = std::find(siblings.begin(), siblings.end(), object.transform());
    // The second child of the root's first child gives "template.children[0].children[1]". The
    // index is the current position among the siblings, so it fits the file only while they keep
    // the file's order.
    return ObjectMemberOf(*parent->gameObject()) + ".children[" + std::to_string(at - siblings.begin()) + "]";
}

std::string TemplatePlace::ComponentMember(const rs::Component& component) {
    const auto& components = component.gameObject()->components();
    // Compares addresses, so two components of the same type on one object get different indices.
    const auto at = std::find_if(components.begin(), components.end(),
                                 [&component](const auto& held) { return held.get() == &component; });
    return ObjectMemberOf(*component.gameObject()) + ".components[" +
           std::to_string(at - components.begin()) + "]";
}

std::string TemplatePlace::FieldMember(const rs::Component& component, const std::string& field) {
    return ComponentMember(component) + ".fields." + field;
}
