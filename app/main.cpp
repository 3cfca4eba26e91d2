// Entry point: parses the command line, sets up the engine and runs frames until done.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/services/DataCheck.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/LaunchOptions.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SceneManager.h"

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int) {
    g_stopSignal = 1;
}

// Until the menu scene exists the game starts in an empty scene.
const rs::SceneRegistration kEmptyScene("Empty", [] {});

std::string DefaultScene() {
    return rs::SceneManager::Exists("Main Menu") ? "Main Menu" : "Empty";
}

int RunHeadless(rs::Engine& engine, const rs::LaunchOptions& options) {
    uint64_t frames = 0;
    while (!g_stopSignal && !engine.quitRequested() && (!options.frames || frames < *options.frames)) {
        engine.Tick(options.dt);
        ++frames;
    }
    engine.NotifyQuit();
    if (options.frames) {
        std::printf("ran %llu frames\n", static_cast<unsigned long long>(frames));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool checkData = std::erase(args, std::string(DataCheck::kOption)) > 0;
    rs::LaunchOptions options;
    std::string error;
    if (!rs::LaunchOptions::Parse(args, options, error)) {
        std::fprintf(stderr, "ravelstorm: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(rs::LaunchOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (!options.dataDir.empty()) {
        rs::Paths::SetDataDir(options.dataDir);
    }
    if (!options.saveDir.empty()) {
        rs::Paths::SetSaveDir(options.saveDir);
    }
    if (checkData) {
        return DataCheck::Run(std::cout, std::cerr);
    }
    std::error_code ec;
    std::filesystem::create_directories(rs::Paths::saveDir(), ec);
    if (ec) {
        std::fprintf(stderr, "ravelstorm: cannot create the save directory %s: %s\n",
                     rs::Paths::saveDir().c_str(), ec.message().c_str());
        return 2;
    }
    rs::DevLogToFile(rs::Paths::saveDir());
    // Opened before anything reads it, so an unreadable save file is moved aside at start-up.
    rs::SaveStore::Default();
    const std::string scene = options.scene.empty() ? DefaultScene() : options.scene;
    if (!rs::SceneManager::Exists(scene)) {
        std::fprintf(stderr, "ravelstorm: no scene named '%s'\n", scene.c_str());
        return 2;
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    if (options.seed) {
        rs::Random::Seed(*options.seed);
    }
    rs::Application::SetHeadless(true);
    rs::Engine engine;
    engine.LoadSceneNow(scene);
    return RunHeadless(engine, options);
}
