#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rs {

// Scenes are registered by name with a builder that creates their objects. Loading is
// deferred to the end of the frame that asked for it; code after the request still runs in the
// old scene. "Main Menu" and "_Screen/Main Menu" name one scene.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static bool Exists(std::string_view nameOrPath);
    static std::string Resolve(std::string_view nameOrPath);
    // The registered scene names, sorted.
    static std::vector<std::string> Names();

    static void LoadScene(std::string_view nameOrPath);
    static const std::string& activeSceneName();
    static bool loadPending();

    // Registers a scene from a static initialiser: static rs::SceneRegistration reg("Sandbox", Build);
    static std::map<std::string, Builder>& Registry();
};

struct SceneRegistration {
    SceneRegistration(const std::string& name, SceneManager::Builder builder) {
        SceneManager::Register(name, std::move(builder));
    }
};

}  // namespace rs
