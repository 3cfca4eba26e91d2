// Entry point: parses the command line, sets up the engine and runs frames until done.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/services/DataCheck.h"
#include "live/online/client/RecordsService.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/data/LocalSignInProvider.h"
#include "platform/data/SaveStore.h"
#include "platform/input/InputSystem.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameServices.h"
#include "platform/runtime/LaunchOptions.h"
#include "platform/runtime/LocalRewardedVideo.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/RewardedVideo.h"
#include "platform/runtime/SceneManager.h"
#include "platform/store/LocalStoreProvider.h"
#include "platform/store/Store.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Window.h"

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int) {
    g_stopSignal = 1;
}

const rs::SceneRegistration kEmptyScene("Empty", [] {});

// Every launch begins on the menu, which sends a first-time player into a run by itself.
constexpr const char* kDefaultScene = "Main Menu";
constexpr int kPortraitWidth = 540;
constexpr int kPortraitHeight = 960;

const char* const kControls =
    "controls in the menu:\n"
    "  tabs and buttons    click them, or move the highlight with the arrows and press Return or Space\n"
    "  back                Escape on the home tab asks whether to quit; Escape again cancels\n"
    "controls in a run:\n"
    "  steer               WASD or the arrows, or drag with the mouse on the left of the screen\n"
    "  pause               Escape opens and closes the pause panel\n"
    "  skill cards         the arrows choose a card, Return or Space takes it; 1, 2 and 3 take one\n"
    "  pad                 the left stick steers, Back or Start pauses\n";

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

// Draws each frame into a window, paced to the target frame rate. With --screenshot the steps
// are the fixed --dt (so the picture does not depend on the machine) and the last frame is saved.
int RunWindowed(rs::Engine& engine, const rs::Window& window, rs::Renderer& renderer,
                const rs::LaunchOptions& options) {
    const bool screenshot = !options.screenshot.empty();
    // The screenshot's fixed steps need no pacing; a window whose swap does not wait is capped.
    rs::FramePacer pacer(screenshot || window.vsync() ? 0 : rs::FramePacer::kUnsyncedFrameRateCap);
    float dt = options.dt;
    uint64_t frames = 0;
    while (!g_stopSignal && !engine.quitRequested() && (!options.frames || frames < *options.frames)) {
        if (screenshot && frames + 1 == *options.frames) {
            renderer.CaptureNextFrame();
        }
        engine.Tick(dt);
        ++frames;
        const float real = pacer.EndFrame(screenshot ? 0 : rs::Application::targetFrameRate());
        dt = screenshot ? options.dt : real;
    }
    engine.NotifyQuit();
    if (options.frames) {
        std::printf("ran %llu frames\n", static_cast<unsigned long long>(frames));
    }
    if (screenshot) {
        std::string error;
        if (renderer.capturedFrame().empty() ||
            !renderer.capturedFrame().SavePng(options.screenshot, error)) {
            std::fprintf(stderr, "ravelstorm: cannot write the screenshot %s: %s\n",
                         options.screenshot.c_str(), error.empty() ? "no frame was drawn" : error.c_str());
            return 1;
        }
        std::printf("wrote %s\n", options.screenshot.c_str());
    }
    return 0;
}

// The desktop's sign-in and the record service the menu's online calls go to.
void InstallOnlineServices(const rs::LaunchOptions& options, const char* program) {
    const std::filesystem::path cloud =
        options.cloudDir.empty() ? rs::Paths::saveDir() / "cloud" : std::filesystem::path(options.cloudDir);
    const auto signin = rs::LocalSignInProvider::ParseOutcome(options.signin);
    rs::GameServices::SetSignInProvider(std::make_unique<rs::LocalSignInProvider>(
        cloud, signin.value_or(rs::LocalSignInProvider::Outcome::Ok)));
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        self = std::filesystem::absolute(program, ec);
    }
    RecordsService::Settings settings;
    settings.url = options.records;
    settings.database = options.recordsDb;
    settings.program = self.parent_path() / RecordsService::kProgram;
    settings.saveDir = rs::Paths::saveDir();
    settings.dataDir = rs::Paths::dataDir();
    RecordsService::Configure(std::move(settings));
}

}  // namespace

int main(int argc, char** argv) {
    // A write past a file-size limit then fails like a full disk: logged, and the game plays on unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    rs::LaunchOptions options;
    std::string error;
    if (!rs::LaunchOptions::Parse(args, options, error)) {
        std::fprintf(stderr, "ravelstorm: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs((rs::LaunchOptions::Usage(rs::SceneManager::Names()) + kControls).c_str(), stdout);
        return 0;
    }
    if (!options.dataDir.empty()) {
        rs::Paths::SetDataDir(options.dataDir);
    }
    if (!options.saveDir.empty()) {
        rs::Paths::SetSaveDir(options.saveDir);
    }
    if (options.checkData) {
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
    const std::string scene = options.scene.empty() ? std::string(kDefaultScene) : options.scene;
    if (!rs::SceneManager::Exists(scene)) {
        std::fprintf(stderr, "ravelstorm: no scene named '%s' (scenes: %s)\n", scene.c_str(),
                     rs::LaunchOptions::SceneList(rs::SceneManager::Names()).c_str());
        return 2;
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    rs::Random::SeedForLaunch(options.seed);
    if (!options.screenshot.empty() && (options.headless || !options.frames || *options.frames == 0)) {
        std::fprintf(stderr, "ravelstorm: --screenshot needs a window and --frames N (N at least 1)\n");
        return 2;
    }
    rs::Window window;
    if (!options.headless) {
        rs::WindowSettings settings;
        // The menu is laid out for a portrait phone screen: the window opens at half its size.
        settings.width = kPortraitWidth;
        settings.height = kPortraitHeight;
        if (!window.Open(settings, error)) {
            std::fprintf(stderr, "ravelstorm: %s (use --headless to run without a window)\n", error.c_str());
            return 1;
        }
    }
    rs::Application::SetHeadless(options.headless);
    rs::RewardedVideo::SetProvider(std::make_unique<rs::LocalRewardedVideo>(options.ads));
    InstallOnlineServices(options, argv[0]);
    rs::Store::SetProvider(std::make_unique<rs::LocalStoreProvider>(options.store));
    // Facilities are declared before the engine so they outlive its objects; they run in the
    // order added: input first, the interface's layout before the renderer draws it.
    rs::Renderer renderer(options.headless ? nullptr : &window);
    rs::InputSystem input;
    rs::UiSystem ui;
    rs::NavigationSystem navigation;
    rs::AnimationSystem animation;
    rs::TweenSystem tweens;
    const std::unique_ptr<rs::AudioSystem> audio =
        options.headless ? rs::AudioSystem::CreateHeadless() : rs::AudioSystem::CreateForWindow();
    rs::Engine engine;
    engine.SetSceneSeed(options.seed);  // a requested seed replays every run of the launch alike
    rs::PhysicsWorld physics(engine);
    if (!options.headless) {
        input.AddSource(&window);
    }
    engine.AddSystem(&input);
    engine.AddSystem(&ui);
    engine.AddSystem(&navigation);
    engine.AddSystem(&animation);
    engine.AddSystem(&tweens);
    engine.AddSystem(audio.get());
    if (!options.headless) {
        engine.AddSystem(&renderer);
    }
    rs::DevLog().info("the game starts in the scene '{}'", scene);
    engine.LoadSceneNow(scene);
    const int status =
        options.headless ? RunHeadless(engine, options) : RunWindowed(engine, window, renderer, options);
    engine.world().DestroyAll();  // before the systems and the window go
    RecordsService::Stop();
    return status;
}
