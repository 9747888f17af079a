/*
 * Loads an image into one fixed pixel format and reads single colours from it.
 */
#include "support/PngPixels.h"

#include <SDL.h>
#include <SDL_image.h>

PngPixels::PngPixels(const std::string& path) {
    if (SDL_Surface* raw = IMG_Load(path.c_str())) {
        s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(raw);
    }
}

PngPixels::~PngPixels() {
    SDL_FreeSurface(s);
}

eng::Color3B PngPixels::at(int x, int y) const {
    // Rows are stored top first, so y = 0 in a 1366-row image reads row 1365. The caller must
    // check s for null and keep within the image.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + (s->h - 1 - y) * s->pitch;
    const uint8_t* p = row + x * 4;
    return eng::Color3B(p[0], p[1], p[2]);
}
