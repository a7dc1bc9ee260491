#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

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

    TTF_Font& Get(FontWeight weight, int size);
    /// With an outline, the letters grown by that much, and by the drop downwards.
    Line Rasterise(const std::string& text, FontWeight weight, int size, int outline, int drop);

private:
    std::map<FontWeight, std::string> m_files;
    std::map<std::pair<FontWeight, int>, std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>>> m_open;
};

}  // namespace engine
