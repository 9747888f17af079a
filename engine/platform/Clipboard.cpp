/*
 * Copies text to and from SDL's clipboard, refusing when SDL's video is not started.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace eng {

bool setClipboardText(const std::string& text) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        logLine("clipboard: no window system, nothing copied");
        return false;
    }
    // Text with an embedded zero is copied only up to it, so the read-back below differs and the
    // call returns false.
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        logLine("clipboard: cannot copy (%s)", SDL_GetError());
        return false;
    }
    // Read back: only a copy that is really there counts.
    if (getClipboardText() != text) {
        logLine("clipboard: the copy did not hold");
        return false;
    }
    return true;
}

std::string getClipboardText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return "";
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL allocated the string, so SDL must free it.
    SDL_free(text);
    return out;
}

}  // namespace eng
