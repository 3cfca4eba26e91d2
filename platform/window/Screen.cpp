/*
 * Ignores sizes that are not positive, and remembers the cursor's visibility even before SDL's
 * video system runs.
 */
#include "platform/window/Screen.h"

#include <SDL2/SDL.h>

namespace rs {

void Screen::SetSize(int width, int height) {
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
    }
}

void Screen::SetCursorVisible(bool visible) {
    cursorVisible_ = visible;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }
}

}  // namespace rs
