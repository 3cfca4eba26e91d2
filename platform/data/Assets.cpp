/*
 * Loads templates and records from JSON files on first use and answers the cached object after
 * that. LoadTemplate builds an object tree in a private world, while LoadRecord fills a record of
 * the caller's type; both go through ReadAsset, which checks that the file is of the wanted kind.
 * While a path is cached as one kind, asking for it as the other is refused. Callers get plain
 * pointers they do not own, which stop being valid after UnloadAll.
 */
#include "platform/data/Assets.h"

#include <map>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "platform/data/AuthoredFile.h"
#include "platform/data/DataProblems.h"
#include "platform/data/TemplateBuilder.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"

namespace rs {

namespace {

struct Cache {
    // A record is kept by its path and its type, so a load as the wrong type never stands in the
    // way of the right one.
    std::map<std::string, std::map<std::type_index, std::shared_ptr<void>>> records;
    std::map<std::string, GameObject*> templates;
    // The reverse of templates, keyed by root object, which is how NameOf gets from an object back
    // to its path; LoadTemplate must fill both maps together.
    std::map<const GameObject*, std::string> templatePaths;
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

std::filesystem::path FileOf(const std::string& path) {
    return Paths::dataDir() / (path + ".json");
}

enum class AssetKind { Record, Template };

// The parsed file of an asset of the wanted kind, or null JSON (reported) when there is none.
nlohmann::json ReadAsset(const std::string& path, AssetKind wanted) {
    const std::filesystem::path file = FileOf(path);
    nlohmann::json parsed = AuthoredFile::Parse(file);
    if (parsed.is_null()) {
        return nullptr;
    }
    // This one member decides the kind, so a record type cannot use a top-level field named
    // template.
    const bool isTemplate = parsed.contains("template");
    if (isTemplate != (wanted == AssetKind::Template)) {
        DataProblems::Add(file.string(), "",
                          wanted == AssetKind::Template ? "is a record where a template is expected"
                                                        : "is a template where a record is expected");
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
    TemplateBuilder builder(TemplateWorld(), path, FileOf(path).string());
    // ReadAsset has checked that the member exists, which operator[] on a const JSON value
    // requires.
    GameObject* root = builder.Build(asset["template"]);
    if (root == nullptr) {
        DataProblems::Add(FileOf(path).string(), "template", "is not an object");
        return nullptr;
    }
    cache.templates[path] = root;
    cache.templatePaths[root] = path;
    // Known to the cache first, so templates that name each other find each other.
    builder.ResolveAssetReferences();
    return root;
}

// Works without knowing the record's type: create makes the object behind a void shared_ptr that
// still deletes it as its real type, and walk casts it back to fill it. Asking for one path as two
// types gives two separate records.
void* Assets::LoadRecord(const std::string& path, const std::type_info& type, RecordFactory create,
                         AuthoredFile::RecordWalk walk) {
    Cache& cache = TheCache();
    if (const auto found = cache.records.find(path); found != cache.records.end()) {
        if (const auto ofType = found->second.find(std::type_index(type)); ofType != found->second.end()) {
            return ofType->second.get();
        }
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
    if (!AuthoredFile::Fill(asset, FileOf(path).string(), type, record.get(), walk)) {
        return nullptr;
    }
    // Stored only after Fill succeeds, so a refused record leaves nothing behind and the next call
    // reads the file again.
    cache.records[path].emplace(std::type_index(type), record);
    return record.get();
}

void Assets::ReportWrongKind(const std::string& path, const char* wanted) {
    DataProblems::Add(FileOf(path).string(), "",
                      std::string("is not of the kind asked for (") + wanted + ")");
}

std::pair<const GameObject*, std::string> Assets::ObjectAndComponentOf(const Object* target) {
    if (const auto* asComponent = dynamic_cast<const Component*>(target)) {
        return {asComponent->gameObject(), asComponent->TypeName()};
    }
    if (const auto* asTransform = dynamic_cast<const Transform*>(target)) {
        return {asTransform->gameObject(), {}};
    }
    // A null target ends here too and gives a null object with no component name.
    return {dynamic_cast<const GameObject*>(target), {}};
}

std::pair<std::string, std::string> Assets::NameOf(const Object* target) {
    const auto [object, component] = ObjectAndComponentOf(target);
    const auto& paths = TheCache().templatePaths;
    // Only template roots are keys: the root of Prefab/Shot gives that path, its Weapon component
    // gives the path and Weapon, and a child object gives an empty pair.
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
    // No frame runs in the template world, so its destroyed objects are flushed by hand, with that
    // world installed as the current one and the earlier one put back afterwards.
    World* const previous = World::Current();
    World::Install(&TemplateWorld());
    TemplateWorld().FlushDestroyed();
    World::Install(previous);
    cache = Cache();
    DataProblems::Clear();
}

}  // namespace rs
