#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/base/math.hpp"
#include "engine/draw/font.hpp"
#include "engine/draw/sdl_handles.hpp"

namespace engine {

class Svg;

/// Rasterised art and text. When it outgrows its budget, what has gone undrawn longest is dropped.
class TextureCache {
public:
    struct Entry {
        TextureHandle texture;
        /// What the texture covers: in world units for art, in pixels from the pen for text.
        Rect area;
        std::size_t bytes = 0;
        std::int64_t lastDrawn = 0;
    };

    explicit TextureCache(SDL_Renderer& renderer) : m_renderer(renderer) {}

    /// `width` pixels wide; or, unless `exact`, somewhat wider, so that a zoom doesn't rasterise at every size.
    const Entry& Art(const Svg& svg, float width, bool exact);
    /// Its texture is empty if there is nothing to see.
    const Entry& Text(const std::string& text, FontWeight weight, int size, int outline, int drop);

    void EndFrame();
    int RasterisedCount() const { return m_rasterisedCount; }

private:
    void Upload(Entry& entry, SDL_Surface& surface);

    SDL_Renderer& m_renderer;
    std::map<std::pair<const Svg*, int>, Entry> m_art;
    std::map<std::tuple<int, int, int, FontWeight, std::string>, Entry> m_text;
    std::size_t m_bytes = 0;
    std::int64_t m_frame = 0;
    int m_rasterisedCount = 0;
};

}  // namespace engine
