#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/draw/font.hpp"
#include "engine/draw/sdl_handles.hpp"

namespace engine {

/// The game's typeface, opened once for each size in pixels.
class Fonts {
public:
    /// A line of white text.
    struct Line {
        SurfaceHandle surface;
        SDL_Point pen;  ///< Where the baseline starts, from the upper left corner.
    };

    Fonts();
    ~Fonts();

    TTF_Font& Get(FontWeight weight, int size, int outline = 0);
    /// With an outline, only the stroke around the letters.
    Line Rasterise(const std::string& text, FontWeight weight, int size, int outline);

private:
    std::map<FontWeight, std::string> m_files;
    std::map<std::tuple<FontWeight, int, int>, std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>>> m_open;
};

}  // namespace engine
