/*
 * Answers application-wide queries through the current Engine, or from file-level values and
 * defaults when there is none. The headless flag and the URL opener live here regardless of any
 * engine.
 */
#include "platform/runtime/Application.h"

#include "platform/runtime/DevLog.h"
#include "platform/runtime/Engine.h"

namespace rs {

namespace {
std::function<void(const std::string&)> g_urlOpener;
bool g_headless = true;
int g_fallbackFrameRate = -1;
}  // namespace

void Application::Quit() {
    // Without an engine the request is dropped, not remembered.
    if (Engine* engine = Engine::Current()) {
        engine->RequestQuit();
    }
}

bool Application::quitRequested() {
    const Engine* engine = Engine::Current();
    return engine && engine->quitRequested();
}

bool Application::isFocused() {
    const Engine* engine = Engine::Current();
    // With no engine to ask, the application counts as focused.
    return engine == nullptr || engine->focused();
}

int Application::targetFrameRate() {
    const Engine* engine = Engine::Current();
    // Reads the same place SetTargetFrameRate writes: the clock while an engine exists, otherwise
    // the fallback, which starts at -1.
    return engine ? Time::clock().targetFrameRate : g_fallbackFrameRate;
}

void Application::SetTargetFrameRate(int fps) {
    if (Engine::Current()) {
        Time::clock().targetFrameRate = fps;
    } else {
        g_fallbackFrameRate = fps;
    }
}

std::string Application::version() {
    return RS_VERSION;
}

bool Application::isHeadless() {
    return g_headless;
}
void Application::SetHeadless(bool headless) {
    g_headless = headless;
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    g_urlOpener = std::move(opener);
}

void Application::OpenURL(const std::string& url) {
    // Calling an empty std::function would throw, so the unset case is logged instead.
    if (g_urlOpener) {
        g_urlOpener(url);
    } else {
        DevLog().info("OpenURL (no browser in this build): {}", url);
    }
}

}  // namespace rs
