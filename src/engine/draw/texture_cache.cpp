/*
 * Makes textures from art, text and discs when they are first needed, and keeps them for later
 * frames. Art and Text mark what they return with the current frame number. EndFrame drops the
 * entries with the oldest marks while the total is over budget, then advances the number. Entries
 * marked in the current frame survive that call, but older ones may not, so a reference must be
 * fetched anew in each frame.
 */
#include "engine/draw/texture_cache.hpp"

#include <algorithm>

#include "engine/base/errors.hpp"
#include "engine/base/storage.hpp"
#include "engine/draw/fonts.hpp"
#include "engine/draw/svg.hpp"

namespace engine {
namespace {

// Room for ten textures of 1024 by 1024, at four bytes a pixel.
constexpr std::size_t kBudgetBytes = std::size_t{40} << 20;
constexpr float kLongestSide = 4096;
constexpr float kLeastWidth = 16;
constexpr int kSmallestDisc = 2;
/// Around each disc, so that filtering never reaches its neighbour.
constexpr int kDiscMargin = 2;

/// The left edge of the cell of the disc `diameter` pixels across, which is a power of two; the discs lie in a row
/// from the smallest.
constexpr int DiscCellStart(int diameter) {
    // The disc of 8 starts at 14, after cells of 6 and 8 for the discs of 2 and 4.
    int start = 0;
    for (int smaller = kSmallestDisc; smaller < diameter; smaller *= 2) start += smaller + 2 * kDiscMargin;
    return start;
}

/// All the discs, with the largest's margin.
constexpr glm::ivec2 kDiscsSize{DiscCellStart(2 * TextureCache::kLargestDisc),
                                TextureCache::kLargestDisc + 2 * kDiscMargin};

SurfaceHandle DrawDiscs() {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, kDiscsSize.x, kDiscsSize.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(std::string("Can't draw discs: ") + SDL_GetError());
    // Transparent yet white, so that filtering at an edge blends only the alpha and doesn't darken
    // the colour.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    auto* const pixels = static_cast<std::uint32_t*>(surface->pixels);
    const int perRow = surface->pitch / 4;
    for (int diameter = kSmallestDisc; diameter <= TextureCache::kLargestDisc; diameter *= 2) {
        const int side = diameter + 2 * kDiscMargin;
        const int left = DiscCellStart(diameter);
        const float radius = static_cast<float>(diameter) / 2;
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                // How much of the pixel the disc covers, near enough.
                const float distance = glm::length(Vec2(column, row) + 0.5f - static_cast<float>(side) / 2);
                // A pixel whose centre lies right on the rim gets half, and the cover runs out
                // half a pixel further on.
                const float cover = Clamp01(radius + 0.5f - distance);
                const auto alpha = static_cast<Uint8>(std::lround(cover * 255));
                pixels[row * perRow + left + column] = SDL_MapRGBA(surface->format, 255, 255, 255, alpha);
            }
        }
    }
    return surface;
}

}  // namespace

const TextureCache::Entry& TextureCache::Art(const Svg& svg, float width, bool exact) {
    const Rect& bounds = svg.Bounds();
    // Limits the height too: art twice as tall as it is wide may be 2048 wide at most.
    const float widest = kLongestSide * std::min(1.0f, bounds.Size().x / bounds.Size().y);
    const auto pixels = [widest](float wanted) { return static_cast<int>(std::max(std::min(wanted, widest), 1.0f)); };
    // Very small sizes share one raster instead of each making its own.
    width = exact ? std::round(width) : std::max(width, kLeastWidth);

    // Bilinear filtering shrinks well to half the size.
    auto found = m_art.lower_bound({&svg, pixels(width)});
    // The keys sort by art and then by width, so the search yields the narrowest raster that is
    // wide enough, or else lands on other art or the end. It is reused up to twice the wanted
    // width, or for `exact` only at that very width.
    if (found == m_art.end() || found->first.first != &svg || found->first.second > pixels(exact ? width : 2 * width)) {
        // Widths go up in steps of the square root of two: 100 becomes 128, and 70 becomes 91. A
        // slow zoom therefore rasterises only now and then.
        const int chosen = pixels(exact ? width : std::ceil(std::exp2(std::ceil(2 * std::log2(width)) / 2)));
        const SurfaceHandle surface = svg.Rasterise(chosen);
        found = m_art.try_emplace({&svg, chosen}).first;
        Upload(found->second, *surface);
        // The picture is rounded up to whole pixels, to the right and downwards.
        const Vec2 size = Vec2(surface->w, surface->h) * bounds.Size().x / static_cast<float>(chosen);
        found->second.area = {{bounds.min.x, bounds.max.y - size.y}, {bounds.min.x + size.x, bounds.max.y}};
    }
    found->second.lastDrawn = m_frame;
    return found->second;
}

const TextureCache::Entry& TextureCache::Text(const std::string& text, FontWeight weight, int size, int outline,
                                              int drop) {
    const auto [found, isNew] = m_text.try_emplace({size, outline, drop, weight, text});
    Entry& entry = found->second;
    // A line with nothing to see is stored as well, without a texture, so it isn't rasterised
    // again on the next call.
    if (isNew) {
        if (const Fonts::Line line = State<Fonts>().Rasterise(text, weight, size, outline, drop); line.surface) {
            Upload(entry, *line.surface);
            // The pen is counted from the upper left, while the area has y up. A surface of 50 by
            // 20 with its pen at (4, 15) covers x from -4 to 46 and y from -5 to 15.
            entry.area = {Vec2(-line.pen.x, line.pen.y - line.surface->h),
                          Vec2(line.surface->w - line.pen.x, line.pen.y)};
        }
    }
    entry.lastDrawn = m_frame;
    return entry;
}

TextureCache::Disc TextureCache::DiscOf(float diameter) {
    // This also bounds the doubling below, which stops at the largest disc.
    if (diameter > kLargestDisc) return {};
    if (!m_discs.texture) Upload(m_discs, *DrawDiscs());
    int chosen = kSmallestDisc;
    while (static_cast<float>(chosen) < diameter) chosen *= 2;
    const int side = chosen + 2 * kDiscMargin;
    // The discs are drawn along the top of the bitmap, but the cell counts upwards. For a diameter
    // of 20 the disc of 32 is chosen, whose cell is 36 high and spans y from 96 to 132.
    const Vec2 min(DiscCellStart(chosen), kDiscsSize.y - side);
    return {m_discs.texture.get(),
            Vec2(kDiscsSize),
            {min, min + Vec2(static_cast<float>(side))},
            static_cast<float>(chosen) / 2};
}

void TextureCache::EndFrame() {
    while (m_bytes > kBudgetBytes) {
        std::int64_t oldest = m_frame;
        for (const auto& [key, entry] : m_art) oldest = std::min(oldest, entry.lastDrawn);
        for (const auto& [key, entry] : m_text) oldest = std::min(oldest, entry.lastDrawn);
        // All that is left was drawn in this frame, so it stays even over budget. This also ends
        // the loop when both maps are empty, as the discs count towards the total but are in
        // neither.
        if (oldest == m_frame) break;
        // Everything last drawn in that oldest frame goes at once. The subtraction relies on the
        // predicate being called once for each entry.
        const auto drop = [&](const auto& item) {
            if (item.second.lastDrawn == oldest) m_bytes -= item.second.bytes;
            return item.second.lastDrawn == oldest;
        };
        std::erase_if(m_art, drop);
        std::erase_if(m_text, drop);
    }
    ++m_frame;
}

// Meant for an entry without a texture: the bytes of an earlier one would stay in the total.
void TextureCache::Upload(Entry& entry, SDL_Surface& surface) {
    entry.texture.reset(SDL_CreateTextureFromSurface(&m_renderer, &surface));
    if (!entry.texture) throw std::runtime_error(std::string("Can't make a texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    entry.bytes = static_cast<std::size_t>(surface.w) * static_cast<std::size_t>(surface.h) * 4;
    m_bytes += entry.bytes;
    ++m_rasterisedCount;
}

}  // namespace engine
