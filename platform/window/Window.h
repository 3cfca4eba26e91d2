#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#include "platform/input/InputSource.h"
#include "platform/window/WindowSettings.h"

namespace rs {

// The desktop window with its OpenGL 3.3 core context. It is also the input source of a windowed
// game: Poll drains SDL's event queue into input events, follows resizes, focus and quit, and
// hands every raw event to the listeners (the UI's text entry, for instance).
class Window : public InputSource {
public:
    Window() = default;
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The open window, nullptr when the game runs headless.
    static Window* Current();

    // Opens the window and its context; on failure returns false with the reason in error.
    bool Open(const WindowSettings& settings, std::string& error);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    void Poll(std::vector<InputEvent>& out) override;
    void SwapBuffers();

    glm::ivec2 size() const;
    glm::ivec2 drawableSize() const;
    SDL_Window* sdlWindow() const { return window_; }
    SDL_GLContext glContext() const { return context_; }
    void MakeCurrent();

    void SetFullScreen(bool on);
    void ToggleFullScreen() { SetFullScreen(!fullScreen_); }
    bool fullScreen() const { return fullScreen_; }
    void SetVSync(bool on);
    bool vsync() const { return vsync_; }  // whether the swap waits for the display, as the driver took it
    void SetTitle(const std::string& title);

    void AddEventListener(const void* token, std::function<void(const SDL_Event&)> listener);
    void RemoveEventListener(const void* token);

private:
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
    void TranslateWindowEvent(const SDL_WindowEvent& event, std::vector<InputEvent>& out);
    void TranslateKey(const SDL_KeyboardEvent& event, std::vector<InputEvent>& out);
    void TranslateController(const SDL_Event& event, std::vector<InputEvent>& out);
    void TranslateFinger(const SDL_TouchFingerEvent& event, std::vector<InputEvent>& out);
    glm::vec2 FlipY(int x, int y) const;
    int FingerId(SDL_FingerID finger, bool allocate);
    void OpenControllers();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::vector<SDL_GameController*> controllers_;
    std::map<SDL_FingerID, int> fingers_;
    std::vector<std::pair<const void*, std::function<void(const SDL_Event&)>>> listeners_;
    bool fullScreen_ = false;
    bool vsync_ = true;
};

}  // namespace rs
