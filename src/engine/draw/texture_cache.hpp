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

    /// A white disc with a smooth edge, in one texture with the discs of other sizes, so that circles of all sizes
    /// are drawn together.
    struct Disc {
        SDL_Texture* texture = nullptr;  ///< None when no disc is as large as was asked.
        Vec2 textureSize;
        Rect cell;     ///< Where it lies, in the texture's pixels counted upwards, its edge and a margin included.
        float radius;  ///< In the same pixels, from the cell's centre.
    };

    static constexpr int kLargestDisc = 128;

    explicit TextureCache(SDL_Renderer& renderer) : m_renderer(renderer) {}

    /// `width` pixels wide; or, unless `exact`, somewhat wider, so that a zoom doesn't rasterise at every size.
    const Entry& Art(const Svg& svg, float width, bool exact);
    /// Its texture is empty if there is nothing to see.
    const Entry& Text(const std::string& text, FontWeight weight, int size, int outline, int drop);
    /// The smallest disc that is at least `diameter` pixels across, which bilinear filtering shrinks well.
    Disc DiscOf(float diameter);

    void EndFrame();
    int RasterisedCount() const { return m_rasterisedCount; }

private:
    void Upload(Entry& entry, SDL_Surface& surface);

    SDL_Renderer& m_renderer;
    std::map<std::pair<const Svg*, int>, Entry> m_art;
    std::map<std::tuple<int, int, int, FontWeight, std::string>, Entry> m_text;
    Entry m_discs;  ///< Never dropped.
    std::size_t m_bytes = 0;
    std::int64_t m_frame = 0;
    int m_rasterisedCount = 0;
};

}  // namespace engine
