// A saved frame read back for its colours, in design points with y up (the frame is saved at the
// design size). s stays null when the file cannot be read.
#pragma once

#include <string>

#include "engine/base/Types.h"

struct SDL_Surface;

struct PngPixels {
    explicit PngPixels(const std::string& path);
    ~PngPixels();
    PngPixels(const PngPixels&) = delete;
    PngPixels& operator=(const PngPixels&) = delete;

    eng::Color3B at(int x, int y) const;

    SDL_Surface* s = nullptr;
};
