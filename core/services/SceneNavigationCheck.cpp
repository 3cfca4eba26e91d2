/*
 * Reports scenes that hold or reference a NavMeshAgent but have no active, enabled NavMeshSurface.
 * Check loads the templates under the scene folder, takes the files at its top level as scenes,
 * then searches each scene's own tree and those of its parts. Agents are also followed through
 * asset references, while surfaces count only in the scene's own trees. One Walk serves all
 * scenes, so what it learned about a referenced template is reused, and a scene gives at most one
 * failure, for the first agent found.
 */
#include "core/services/SceneNavigationCheck.h"

#include <algorithm>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/services/DataCheck.h"
#include "platform/data/Assets.h"
#include "platform/data/AuthoredFile.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/runtime/Paths.h"

namespace {

// Constructing this constant is what registers Check; nothing here reads it afterwards.
const DataCheck::Registration kRegistration(SceneNavigationCheck::kSceneFolder, &SceneNavigationCheck::Check);

const std::string kRule = "a scene whose templates hold navigation agents declares a navigation surface";

// Only an explicit false counts as off; a missing flag, or one that is not a boolean, leaves the
// object or component on.
bool IsOff(const nlohmann::json& node, const char* flag) {
    const auto found = node.find(flag);
    return found != node.end() && found->is_boolean() && !found->get<bool>();
}

std::string TypeOf(const nlohmann::json& component) {
    const auto type = component.find("type");
    return type != component.end() && type->is_string() ? type->get<std::string>() : std::string();
}

// Gives a shared empty array when the member is missing or not a list, so callers can loop without
// checks. This also covers the null tree of an unreadable template. The result is a reference,
// valid only while the object passed in lives.
const nlohmann::json& ListOf(const nlohmann::json& object, const char* member) {
    static const nlohmann::json kNone = nlohmann::json::array();
    const auto found = object.find(member);
    return found != object.end() && found->is_array() ? *found : kNone;
}

// The template object tree of a template file; null when the file holds none.
nlohmann::json TreeOf(const std::string& resourcePath) {
    const nlohmann::json file = rs::AuthoredFile::Parse(DataCheckReport::FileOf(resourcePath));
    const auto tree = file.is_object() ? file.find("template") : file.end();
    return tree != file.end() && tree->is_object() ? *tree : nlohmann::json();
}

// Every template file of a scene: its own, then its parts in name order.
std::vector<std::string> SceneTemplates(const std::filesystem::path& sceneFile) {
    // A scene file Town.json gives the scene folder followed by Town, and a file East.json in the
    // folder Town adds Town/East. Folders inside Town are not entered.
    const std::string scene = std::string(SceneNavigationCheck::kSceneFolder) + sceneFile.stem().string();
    std::vector<std::string> parts;
    std::error_code error;
    // With the error code passed in, a scene that has no parts folder gives an empty range instead
    // of an exception.
    for (const auto& entry :
         std::filesystem::directory_iterator(sceneFile.parent_path() / sceneFile.stem(), error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            parts.push_back(scene + "/" + entry.path().stem().string());
        }
    }
    std::sort(parts.begin(), parts.end());
    parts.insert(parts.begin(), scene);
    return parts;
}

}  // namespace

// Walks template trees for agents (following asset references) and for active surfaces.
class SceneNavigationCheck::Walk {
public:
    // The first agent met in the object tree, or in a template it references.
    std::optional<AgentSite> FindAgent(const nlohmann::json& object, const std::string& file,
                                       const std::string& path) {
        // The active and enabled flags are not consulted for agents, so one on an inactive object
        // still calls for a surface. Components are searched before children, which decides the
        // agent that is reported.
        for (const nlohmann::json& component : ListOf(object, "components")) {
            const std::string type = TypeOf(component);
            if (type == rs::NavMeshAgent::kTypeName) {
                // The empty holder marks an agent that sits in this very tree; AgentHolder and the
                // message in Check both rely on it.
                return AgentSite{file, Member(path, type), ""};
            }
            const auto fields = component.find("fields");
            if (fields != component.end()) {
                if (auto site = FindInReferences(*fields, file, Member(path, type))) {
                    return site;
                }
            }
        }
        for (const nlohmann::json& child : ListOf(object, "children")) {
            if (auto site = FindAgent(child, file, Child(path, child))) {
                return site;
            }
        }
        return std::nullopt;
    }

    // Whether the object tree holds a surface on an active object, enabled.
    static bool HasSurface(const nlohmann::json& object) {
        // An inactive object rules out its whole subtree, so surfaces below it do not count
        // either.
        if (IsOff(object, "active")) {
            return false;
        }
        const nlohmann::json& components = ListOf(object, "components");
        const bool own = std::any_of(components.begin(), components.end(), [](const nlohmann::json& c) {
            return TypeOf(c) == rs::NavMeshSurface::kTypeName && !IsOff(c, "enabled");
        });
        const nlohmann::json& children = ListOf(object, "children");
        return own || std::any_of(children.begin(), children.end(), &HasSurface);
    }

private:
    static std::string Member(const std::string& path, const std::string& type) {
        return path.empty() ? type : path + " " + type;
    }
    static std::string Child(const std::string& path, const nlohmann::json& child) {
        const auto name = child.find("name");
        const std::string own = name != child.end() && name->is_string() ? name->get<std::string>() : "?";
        return path.empty() ? own : path + "/" + own;
    }

    // Searches a field value depth first and extends the member path on the way: a list field
    // prefabs on component Spawner of child Gate gives "Gate Spawner.prefabs[0]" for its first
    // entry.
    std::optional<AgentSite> FindInReferences(const nlohmann::json& value, const std::string& file,
                                              const std::string& member) {
        if (value.is_array()) {
            for (size_t i = 0; i < value.size(); ++i) {
                if (auto site = FindInReferences(value[i], file, member + "[" + std::to_string(i) + "]")) {
                    return site;
                }
            }
        } else if (value.is_object()) {
            const auto asset = value.find("asset");
            // An object with a text "asset" is treated as a reference and nothing else; its other
            // members are not searched, even when the asset leads to no agent.
            if (asset != value.end() && asset->is_string()) {
                const std::optional<std::string> holder = AgentHolder(asset->get<std::string>());
                return holder ? std::optional<AgentSite>(AgentSite{file, member, *holder}) : std::nullopt;
            }
            for (const auto& [key, inner] : value.items()) {
                if (auto site = FindInReferences(inner, file, member + "." + key)) {
                    return site;
                }
            }
        }
        return std::nullopt;
    }

    // The template holding an agent reached from the referenced template, if any; each is read once.
    std::optional<std::string> AgentHolder(const std::string& resourcePath) {
        if (const auto known = holders_.find(resourcePath); known != holders_.end()) {
            return known->second;
        }
        holders_[resourcePath] = std::nullopt;  // a reference cycle ends here
        const std::optional<AgentSite> site = FindAgent(TreeOf(resourcePath), resourcePath, "");
        // The template that really holds the agent is passed up the chain: if A references B, and
        // B references C with the agent in it, the holder for both A and B is C.
        const std::optional<std::string> holder =
            site ? std::optional<std::string>(site->holder.empty() ? resourcePath : site->holder)
                 : std::nullopt;
        holders_[resourcePath] = holder;
        return holder;
    }

    // Keyed by resource path; an empty value means that no agent was reached or that the search is
    // still under way.
    std::map<std::string, std::optional<std::string>> holders_;
};

void SceneNavigationCheck::Check(DataCheckReport& report) {
    // Without the trailing separator, so it compares equal to a scene file's folder.
    const std::filesystem::path folder = (rs::Paths::dataDir() / kSceneFolder).parent_path();
    std::vector<std::filesystem::path> scenes;
    int templates = 0;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") {
            continue;
        }
        const std::string relative = it->path().lexically_relative(rs::Paths::dataDir()).generic_string();
        // Cutting 5 characters removes ".json" to give the resource path. Files that do not load
        // are left out of the count.
        templates += rs::Assets::LoadTemplate(relative.substr(0, relative.size() - 5)) != nullptr ? 1 : 0;
        if (it->path().parent_path() == folder) {
            scenes.push_back(it->path());
        }
    }
    // Directory iteration has no fixed order, so sorting keeps the report the same from run to
    // run.
    std::sort(scenes.begin(), scenes.end());
    Walk walk;
    int withAgents = 0;
    for (const std::filesystem::path& sceneFile : scenes) {
        std::optional<AgentSite> agent;
        bool surface = false;
        for (const std::string& part : SceneTemplates(sceneFile)) {
            const nlohmann::json tree = TreeOf(part);
            // A surface in any part serves the whole scene, so the remaining parts are still read
            // after an agent has been found.
            surface = surface || Walk::HasSurface(tree);
            if (!agent) {
                agent = walk.FindAgent(tree, DataCheckReport::FileOf(part), "");
            }
        }
        withAgents += agent ? 1 : 0;
        if (agent && !surface) {
            const std::string held = agent->holder.empty() ? "holds a NavMeshAgent"
                                                           : "leads to a NavMeshAgent in " + agent->holder;
            // The failure is placed where the scene leads to the agent; a referenced template that
            // holds it is named only in the message.
            report.Fail(agent->file, agent->member, kRule,
                        held + ", but scene " + kSceneFolder + sceneFile.stem().string() +
                            " declares no active NavMeshSurface");
        }
    }
    report.Count(std::string(kSceneFolder) + ": " + std::to_string(scenes.size()) + " scenes of " +
                 std::to_string(templates) + " templates, " + std::to_string(withAgents) +
                 " with navigation agents");
}
