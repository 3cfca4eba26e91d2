#include "platform/data/Assets.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/data/JsonReader.h"
#include "platform/data/TemplateBuilder.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"

namespace rs {

namespace {

struct RecordEntry {
    std::type_index type;
    std::shared_ptr<void> record;
};

struct Cache {
    std::map<std::string, RecordEntry> records;
    std::map<std::string, GameObject*> templates;
    std::map<const GameObject*, std::string> templatePaths;
    std::set<std::string> reported;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Template objects live in a world of their own that never runs a frame. It is never torn down:
// templates stay for the life of the process.
World& TemplateWorld() {
    static Clock* const clock = new Clock();
    static World* const world = new World(*clock);
    return *world;
}

void ReportOnce(const std::string& path, const std::string& problem) {
    if (TheCache().reported.insert(path + "\n" + problem).second) {
        DevLog().warn("asset \"{}\" {}", path, problem);
    }
}

std::string ReadableTypeName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

enum class AssetKind { Record, Template };

// The parsed file of an asset of the wanted kind, or null JSON (reported) when there is none.
nlohmann::json ReadAsset(const std::string& path, AssetKind wanted) {
    const std::filesystem::path file = Paths::dataDir() / (path + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ReportOnce(path, "is missing (" + file.string() + ")");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        ReportOnce(path, "is not a JSON object");
        return nullptr;
    }
    const bool isTemplate = parsed.contains("template");
    if (isTemplate != (wanted == AssetKind::Template)) {
        ReportOnce(path, wanted == AssetKind::Template ? "is a record, not a template"
                                                       : "is a template, not a record");
        return nullptr;
    }
    return parsed;
}

}  // namespace

GameObject* Assets::LoadTemplate(const std::string& path) {
    Cache& cache = TheCache();
    if (const auto found = cache.templates.find(path); found != cache.templates.end()) {
        return found->second;
    }
    if (cache.records.contains(path)) {
        ReportWrongKind(path, "a template");
        return nullptr;
    }
    const nlohmann::json asset = ReadAsset(path, AssetKind::Template);
    if (asset.is_null()) {
        return nullptr;
    }
    TemplateBuilder builder(TemplateWorld(), path);
    GameObject* root = builder.Build(asset["template"]);
    if (root == nullptr) {
        ReportOnce(path, "has a template that is not an object");
        return nullptr;
    }
    cache.templates[path] = root;
    cache.templatePaths[root] = path;
    // Known to the cache first, so templates that name each other find each other.
    builder.ResolveAssetReferences();
    return root;
}

void* Assets::LoadRecord(const std::string& path, std::type_index type, RecordFactory create,
                         RecordWalk walk) {
    Cache& cache = TheCache();
    if (const auto found = cache.records.find(path); found != cache.records.end()) {
        if (found->second.type != type) {
            ReportWrongKind(path, ReadableTypeName(type.name()).c_str());
            return nullptr;
        }
        return found->second.record.get();
    }
    if (cache.templates.contains(path)) {
        ReportWrongKind(path, "a record");
        return nullptr;
    }
    const nlohmann::json asset = ReadAsset(path, AssetKind::Record);
    if (asset.is_null()) {
        return nullptr;
    }
    std::shared_ptr<void> record = create();
    JsonReader reader(asset);
    walk(reader, record.get());
    if (!reader.ok()) {
        ReportOnce(path, "cannot be read as the record asked for");
        return nullptr;
    }
    cache.records.emplace(path, RecordEntry{type, record});
    reader.ResolveAssetReferences();
    return record.get();
}

void Assets::ReportWrongKind(const std::string& path, const char* wanted) {
    ReportOnce(path, std::string("is not of the kind asked for (") + wanted + ")");
}

std::pair<const GameObject*, std::string> Assets::ObjectAndComponentOf(const Object* target) {
    if (const auto* asComponent = dynamic_cast<const Component*>(target)) {
        return {asComponent->gameObject(), asComponent->TypeName()};
    }
    if (const auto* asTransform = dynamic_cast<const Transform*>(target)) {
        return {asTransform->gameObject(), {}};
    }
    return {dynamic_cast<const GameObject*>(target), {}};
}

std::pair<std::string, std::string> Assets::NameOf(const Object* target) {
    const auto [object, component] = ObjectAndComponentOf(target);
    const auto& paths = TheCache().templatePaths;
    const auto found = paths.find(object);
    if (found == paths.end()) {
        return {};
    }
    return {found->second, component};
}

Component* Assets::FindComponent(const GameObject& object, const std::string& typeName) {
    for (const auto& component : object.components()) {
        if (typeName == component->TypeName()) {
            return component.get();
        }
    }
    return nullptr;
}

void Assets::UnloadAll() {
    Cache& cache = TheCache();
    for (const auto& [path, root] : cache.templates) {
        TemplateWorld().Destroy(root);
    }
    World* const previous = World::Current();
    World::Install(&TemplateWorld());
    TemplateWorld().FlushDestroyed();
    World::Install(previous);
    cache = Cache();
}

}  // namespace rs
