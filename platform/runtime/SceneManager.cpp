/*
 * Keeps a process-wide table of scene builders and turns load calls into requests on the current
 * engine. Names go through Resolve before a lookup or a request, so paths and plain names reach
 * the same entry. The builders are only stored here; LoadScene hands the engine a name and runs
 * nothing itself.
 */
#include "platform/runtime/SceneManager.h"

#include "platform/runtime/DevLog.h"
#include "platform/runtime/Engine.h"

namespace rs {

// Built on the first call, so a registration made by a static initialiser in another source file
// finds the map ready, whatever order those initialisers run in.
std::map<std::string, SceneManager::Builder>& SceneManager::Registry() {
    static std::map<std::string, Builder> registry;
    return registry;
}

void SceneManager::Register(const std::string& name, Builder builder) {
    // Registering a name again replaces its earlier builder.
    Registry()[name] = std::move(builder);
}

// "Levels/Arena.scene" loses everything up to the last slash, then the extension, giving "Arena".
std::string SceneManager::Resolve(std::string_view nameOrPath) {
    const size_t slash = nameOrPath.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? nameOrPath : nameOrPath.substr(slash + 1);
    constexpr std::string_view kExtension = ".scene";
    // The strict size test leaves a bare ".scene" as it is instead of making an empty name.
    if (name.size() > kExtension.size() && name.ends_with(kExtension)) {
        name.remove_suffix(kExtension.size());
    }
    return std::string(name);
}

std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Registry()) {
        names.push_back(name);
    }
    return names;
}

bool SceneManager::Exists(std::string_view nameOrPath) {
    return Registry().contains(Resolve(nameOrPath));
}

void SceneManager::LoadScene(std::string_view nameOrPath) {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        return;
    }
    if (!Exists(nameOrPath)) {
        DevLog().error("LoadScene: scene '{}' is not registered", nameOrPath);
        return;
    }
    engine->RequestSceneLoad(Resolve(nameOrPath));
}

const std::string& SceneManager::activeSceneName() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    const Engine* engine = Engine::Current();
    return engine ? engine->activeSceneName() : kNone;
}

bool SceneManager::loadPending() {
    const Engine* engine = Engine::Current();
    return engine && engine->sceneLoadPending();
}

}  // namespace rs
