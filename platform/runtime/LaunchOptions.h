#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/LocalRewardedVideo.h"
#include "platform/runtime/StoreOutcome.h"

namespace rs {

// The game's command line.
struct LaunchOptions {
    bool help = false;
    bool headless = false;
    bool checkData = false;
    std::optional<uint64_t> frames;
    std::optional<uint64_t> seed;
    std::string scene;  // empty: the default first scene
    std::string saveDir;
    std::string dataDir;
    std::string screenshot;
    std::string cloudDir;   // empty: "cloud" in the save directory
    std::string records;    // the address of a running record service; empty: the game starts its own
    std::string recordsDb;  // the database the started service keeps; empty: records.db in the save directory
    std::string signin = "ok";  // how the desktop's sign-ins end: ok, error or cancel
    float dt = 1.0f / 60.0f;
    // How the desktop's rewarded videos end; None: no video is ever ready.
    LocalRewardedVideo::Outcome ads = LocalRewardedVideo::Outcome::Complete;
    // How the desktop's store answers a purchase.
    StoreOutcome store = StoreOutcome::Complete;

    // Fills options from argv; on failure returns false with one line in error.
    static bool Parse(const std::vector<std::string>& args, LaunchOptions& options, std::string& error);
    // The options, and the scenes --scene can name.
    static std::string Usage(const std::vector<std::string>& scenes);
    // The scene names as a player types them: "Main Game", "Sandbox".
    static std::string SceneList(const std::vector<std::string>& scenes);
};

}  // namespace rs
