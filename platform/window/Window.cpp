/*
 * Owns the SDL window, its OpenGL context and the opened game controllers, and turns SDL events
 * into the game's InputEvents. Open builds these in order and Close takes them down in reverse,
 * also after a partly failed Open. Poll drains SDL's queue: each event is translated, which may
 * also change the full screen state, the Screen size or the controller list, and is then passed
 * raw to the listeners. Positions leave here in drawable pixels counted from the bottom-left.
 */
#include "platform/window/Window.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "platform/input/KeyCode.h"
#include "platform/render/DriverAllocationScope.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/DevLog.h"
#include "platform/window/Screen.h"

namespace rs {

namespace {

// The window most recently opened with success; Close clears it only if it still names the window
// being closed.
Window* g_window = nullptr;

// Keys outside the two ranges and the table become None, which TranslateKey drops; a comma, for
// example, never reaches the game as a key event.
int GameKeyCode(SDL_Keycode key) {
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) {
        return static_cast<int>(key);  // printable keys share their character codes
    }
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // a phone's back key
            return static_cast<int>(KeyCode::Escape);
        case SDLK_SPACE:
            return static_cast<int>(KeyCode::Space);
        case SDLK_TAB:
            return static_cast<int>(KeyCode::Tab);
        case SDLK_RETURN:
            return static_cast<int>(KeyCode::Return);
        case SDLK_BACKSPACE:
            return static_cast<int>(KeyCode::Backspace);
        case SDLK_DELETE:
            return static_cast<int>(KeyCode::Delete);
        case SDLK_UP:
            return static_cast<int>(KeyCode::UpArrow);
        case SDLK_DOWN:
            return static_cast<int>(KeyCode::DownArrow);
        case SDLK_RIGHT:
            return static_cast<int>(KeyCode::RightArrow);
        case SDLK_LEFT:
            return static_cast<int>(KeyCode::LeftArrow);
        case SDLK_F11:
            return static_cast<int>(KeyCode::F11);
        case SDLK_LSHIFT:
            return static_cast<int>(KeyCode::LeftShift);
        case SDLK_RSHIFT:
            return static_cast<int>(KeyCode::RightShift);
        case SDLK_LCTRL:
            return static_cast<int>(KeyCode::LeftControl);
        case SDLK_RCTRL:
            return static_cast<int>(KeyCode::RightControl);
        case SDLK_LALT:
            return static_cast<int>(KeyCode::LeftAlt);
        case SDLK_RALT:
            return static_cast<int>(KeyCode::RightAlt);
        default:
            return static_cast<int>(KeyCode::None);
    }
}

// The game counts left, right, middle as 0, 1, 2, while SDL puts middle before right. Side buttons
// give -1 and are dropped.
int GameMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// Returns -1 for buttons without a counterpart here, such as the directional pad and stick clicks.
int GamePadButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return static_cast<int>(GamepadButton::South);
        case SDL_CONTROLLER_BUTTON_B:
            return static_cast<int>(GamepadButton::East);
        case SDL_CONTROLLER_BUTTON_X:
            return static_cast<int>(GamepadButton::West);
        case SDL_CONTROLLER_BUTTON_Y:
            return static_cast<int>(GamepadButton::North);
        case SDL_CONTROLLER_BUTTON_BACK:
            return static_cast<int>(GamepadButton::Back);
        case SDL_CONTROLLER_BUTTON_START:
            return static_cast<int>(GamepadButton::Start);
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return static_cast<int>(GamepadButton::LeftShoulder);
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return static_cast<int>(GamepadButton::RightShoulder);
        default:
            return -1;
    }
}

}  // namespace

Window* Window::Current() {
    return g_window;
}

Window::~Window() {
    Close();
}

// On failure the error text is filled in and whatever was started is shut down again, so the
// caller has nothing to clean up.
bool Window::Open(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
    // SDL reads these attributes when the window and context are created, so setting them
    // afterwards would have no effect on this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= settings.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = DriverAllocationScope::Run([&] {
        return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                settings.width, settings.height, flags);
    });
    if (window_ == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        // Close quits the subsystems only when a window exists, so this path has to do it itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return false;
    }
    context_ = DriverAllocationScope::Run([this] { return SDL_GL_CreateContext(window_); });
    if (context_ == nullptr) {
        error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        // The error text is built first, because the calls in Close could replace SDL's last
        // error.
        Close();
        return false;
    }
    g_window = this;
    // The swap interval belongs to the current context, and creating the context has just made it
    // current.
    SetVSync(settings.vsync);
    SetFullScreen(settings.fullScreen);
    // Read after the full screen switch and in drawable pixels, because the requested size may not
    // be the one obtained.
    const glm::ivec2 pixels = drawableSize();
    Screen::SetSize(pixels.x, pixels.y);
    // Applies a visibility chosen before the video system was running, when Screen could only
    // remember it.
    Screen::SetCursorVisible(Screen::cursorVisible());
    OpenControllers();
    Application::SetUrlOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) {
            DevLog().warn("cannot open {}: {}", url, SDL_GetError());
        }
    });
    DevLog().info("window {}x{} on {} ({})", pixels.x, pixels.y,
                  reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                  reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

// Can be called repeatedly, since each handle is tested and cleared. The context goes before its
// window, and the subsystems are quit last, once for each window opened.
void Window::Close() {
    for (SDL_GameController* controller : controllers_) {
        SDL_GameControllerClose(controller);
    }
    controllers_.clear();
    if (context_) {
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    }
    // A window that is no longer the current one must not remove the URL opener installed by its
    // successor.
    if (g_window == this) {
        g_window = nullptr;
        Application::SetUrlOpener(nullptr);
    }
}

// Opens the controllers already plugged in. SDL may announce the same ones again as added; opening
// one twice raises its reference count, so each entry in controllers_ still needs its own close.
void Window::OpenControllers() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) {
            if (SDL_GameController* controller = SDL_GameControllerOpen(i)) {
                controllers_.push_back(controller);
            }
        }
    }
}

void Window::MakeCurrent() {
    if (window_ && context_) {
        SDL_GL_MakeCurrent(window_, context_);
    }
}

void Window::SwapBuffers() {
    if (window_) {
        SDL_GL_SwapWindow(window_);
    }
}

// Measured in the window units SDL uses for mouse positions, which can differ from the pixels of
// drawableSize. Without a window both return zero.
glm::ivec2 Window::size() const {
    glm::ivec2 s(0);
    if (window_) {
        SDL_GetWindowSize(window_, &s.x, &s.y);
    }
    return s;
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 s(0);
    if (window_) {
        SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    }
    return s;
}

void Window::SetFullScreen(bool on) {
    // The desktop mode keeps the display's resolution instead of switching it. The flags change
    // only when SDL accepts, so they describe the real state.
    if (window_ && SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        fullScreen_ = on;
        Screen::SetFullScreenFlag(on);
    }
}

void Window::SetVSync(bool on) {
    // Without a context the request is simply stored; with one, the value read back below replaces
    // it.
    vsync_ = on;
    if (context_ && SDL_GL_SetSwapInterval(on ? 1 : 0) != 0) {
        DevLog().info("vsync {} not available: {}", on ? "on" : "off", SDL_GetError());
    }
    // What the driver took, so the frame pacer knows whether the swap holds frames back.
    if (context_) {
        vsync_ = SDL_GL_GetSwapInterval() != 0;
    }
}

void Window::SetTitle(const std::string& title) {
    if (window_) {
        SDL_SetWindowTitle(window_, title.c_str());
    }
}

// One token may register several listeners; removing by that token drops them all.
void Window::AddEventListener(const void* token, std::function<void(const SDL_Event&)> listener) {
    listeners_.emplace_back(token, std::move(listener));
}

void Window::RemoveEventListener(const void* token) {
    std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

void Window::Poll(std::vector<InputEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Translation comes first, so a listener handling a resize already sees the new Screen
        // size.
        Translate(event, out);
        // The loop runs over a copy, so a listener may add or remove listeners while it is called.
        // One removed during an event can still receive that event; one added waits for the next.
        for (const auto& [token, listener] : std::vector(listeners_)) {
            listener(event);
        }
    }
}

// In an 800x600 window with 1600x1200 pixels the scale is 2, so (100, 50) becomes (200, 1200 -
// 100) = (200, 1100). A window with a zero side uses scale 1 and avoids the division.
glm::vec2 Window::FlipY(int x, int y) const {
    // SDL counts from the top; the game counts pixels from the bottom-left.
    const glm::ivec2 points = size();
    const glm::ivec2 pixels = drawableSize();
    const glm::vec2 scale =
        points.x > 0 && points.y > 0 ? glm::vec2(pixels) / glm::vec2(points) : glm::vec2(1.0f);
    return {static_cast<float>(x) * scale.x, static_cast<float>(pixels.y) - static_cast<float>(y) * scale.y};
}

void Window::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_QUIT:
            out.push_back({InputEvent::Kind::Quit});
            break;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event.window, out);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            TranslateKey(event.key, out);
            break;
        case SDL_MOUSEMOTION:
            // SDL also imitates a mouse from touches. Those events are dropped because the finger
            // events report the same contact, which would otherwise count twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                out.push_back({InputEvent::Kind::MouseMove, 0, false, FlipY(event.motion.x, event.motion.y)});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && GameMouseButton(event.button.button) >= 0) {
                // The move goes first so that the press or release is handled at its own position,
                // even if no motion event preceded it.
                out.push_back({InputEvent::Kind::MouseMove, 0, false, FlipY(event.button.x, event.button.y)});
                out.push_back({InputEvent::Kind::MouseButton, GameMouseButton(event.button.button),
                               event.type == SDL_MOUSEBUTTONDOWN});
            }
            break;
        case SDL_MOUSEWHEEL: {
            // With flipped (natural) scrolling SDL reports the opposite sign; negating it gives
            // the game one direction for both settings.
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.push_back(
                {InputEvent::Kind::Wheel,
                 0,
                 false,
                 {sign * static_cast<float>(event.wheel.x), sign * static_cast<float>(event.wheel.y)}});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            TranslateFinger(event.tfinger, out);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            TranslateController(event, out);
            break;
        default:
            break;
    }
}

void Window::TranslateWindowEvent(const SDL_WindowEvent& event, std::vector<InputEvent>& out) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.push_back({InputEvent::Kind::Focus, 0, true});
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.push_back({InputEvent::Kind::Focus, 0, false});
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            const glm::ivec2 pixels = drawableSize();
            // No input event is sent; readers pick the new size up from Screen. A zero size, if
            // one comes, is ignored there and the old size stays.
            Screen::SetSize(pixels.x, pixels.y);
            break;
        }
        case SDL_WINDOWEVENT_CLOSE:
            // SDL may send its own quit event as well when the last window closes, so Quit can
            // arrive twice for one click.
            out.push_back({InputEvent::Kind::Quit});
            break;
        default:
            break;
    }
}

void Window::TranslateKey(const SDL_KeyboardEvent& event, std::vector<InputEvent>& out) {
    // A held key is reported once when it goes down and once when released, without the system's
    // auto-repeat.
    if (event.repeat) {
        return;
    }
    const bool pressed = event.type == SDL_KEYDOWN;
    const bool altEnter = event.keysym.sym == SDLK_RETURN && (event.keysym.mod & KMOD_ALT);
    // The switch happens on the press only, or the release would undo it. The key is still passed
    // on, so the game also sees F11 or Return.
    if (pressed && (event.keysym.sym == SDLK_F11 || altEnter)) {
        ToggleFullScreen();
    }
    const int code = GameKeyCode(event.keysym.sym);
    if (code != static_cast<int>(KeyCode::None)) {
        out.push_back({InputEvent::Kind::Key, code, pressed});
    }
}

void Window::TranslateController(const SDL_Event& event, std::vector<InputEvent>& out) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // Here the event carries a device index, which is what opening takes; for a removal the
        // same field holds an instance id, hence the different lookup below.
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
            controllers_.push_back(controller);
        }
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // The test also closes the controller, which works because each entry is tested exactly
        // once. Every entry for the removed device matches, so repeated opens are all closed.
        std::erase_if(controllers_, [&](SDL_GameController* c) {
            const bool gone = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == event.cdevice.which;
            if (gone) {
                SDL_GameControllerClose(c);
            }
            return gone;
        });
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        int axis = -1;
        // SDL's range of -32768 to 32767 becomes roughly -1 to 1; a raw 16384 gives about 0.5.
        float value = static_cast<float>(event.caxis.value) / 32767.0f;
        switch (event.caxis.axis) {
            case SDL_CONTROLLER_AXIS_LEFTX:
                axis = static_cast<int>(GamepadAxis::LeftX);
                break;
            case SDL_CONTROLLER_AXIS_LEFTY:
                axis = static_cast<int>(GamepadAxis::LeftY);
                // SDL counts stick movement downwards as positive; negated, pushing up is
                // positive.
                value = -value;
                break;
            case SDL_CONTROLLER_AXIS_RIGHTX:
                axis = static_cast<int>(GamepadAxis::RightX);
                break;
            case SDL_CONTROLLER_AXIS_RIGHTY:
                axis = static_cast<int>(GamepadAxis::RightY);
                value = -value;
                break;
            default:
                break;
        }
        // Axes not listed above, such as the triggers, keep -1 and send nothing.
        if (axis >= 0) {
            InputEvent e{InputEvent::Kind::GamepadAxis, axis};
            e.value = value;
            out.push_back(e);
        }
    } else {
        // Only button presses and releases are left here, since Translate passes no other kinds to
        // this method.
        const int button = GamePadButton(event.cbutton.button);
        if (button >= 0) {
            out.push_back({InputEvent::Kind::GamepadButton, button, event.type == SDL_CONTROLLERBUTTONDOWN});
        }
    }
}

// Maps SDL's finger ids to small numbers, reusing the lowest free one: with 0 and 1 down and 0
// lifted, the next finger becomes 0 again. A finger not seen going down gives -1 unless allocate
// is set, and its event is dropped.
int Window::FingerId(SDL_FingerID finger, bool allocate) {
    if (const auto found = fingers_.find(finger); found != fingers_.end()) {
        return found->second;
    }
    if (!allocate) {
        return -1;
    }
    int id = 0;
    // Tries 0, 1, 2 and so on until no finger holds the number; the map is as small as the number
    // of touching fingers.
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) {
        ++id;
    }
    fingers_[finger] = id;
    return id;
}

void Window::TranslateFinger(const SDL_TouchFingerEvent& event, std::vector<InputEvent>& out) {
    const glm::ivec2 pixels = drawableSize();
    // Touch positions come as fractions of the window from the top-left. At a height of 1000
    // pixels, y 0.25 becomes 0.75 * 1000 = 750 from the bottom.
    const glm::vec2 position(event.x * static_cast<float>(pixels.x),
                             (1.0f - event.y) * static_cast<float>(pixels.y));
    const int id = FingerId(event.fingerId, event.type == SDL_FINGERDOWN);
    if (id < 0) {
        return;
    }
    if (event.type == SDL_FINGERDOWN) {
        out.push_back({InputEvent::Kind::TouchBegin, id, true, position});
    } else if (event.type == SDL_FINGERMOTION) {
        out.push_back({InputEvent::Kind::TouchMove, id, true, position});
    } else {
        out.push_back({InputEvent::Kind::TouchEnd, id, false, position});
        // Frees the number only after the end event has used it, so the next finger down can take
        // it.
        fingers_.erase(event.fingerId);
    }
}

}  // namespace rs
