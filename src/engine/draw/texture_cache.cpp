#include "engine/draw/texture_cache.hpp"

#include <algorithm>

#include "engine/base/errors.hpp"
#include "engine/base/storage.hpp"
#include "engine/draw/fonts.hpp"
#include "engine/draw/svg.hpp"

namespace engine {
namespace {

constexpr std::size_t kBudgetBytes = std::size_t{40} << 20;
constexpr float kLongestSide = 4096;
constexpr float kLeastWidth = 16;

}  // namespace

const TextureCache::Entry& TextureCache::Art(const Svg& svg, float width, bool exact) {
    const Rect& bounds = svg.Bounds();
    const float widest = kLongestSide * std::min(1.0f, bounds.Size().x / bounds.Size().y);
    const auto pixels = [widest](float wanted) { return static_cast<int>(std::max(std::min(wanted, widest), 1.0f)); };
    width = exact ? std::round(width) : std::max(width, kLeastWidth);

    // Bilinear filtering shrinks well to half the size.
    auto found = m_art.lower_bound({&svg, pixels(width)});
    if (found == m_art.end() || found->first.first != &svg || found->first.second > pixels(exact ? width : 2 * width)) {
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
    if (isNew) {
        if (const Fonts::Line line = State<Fonts>().Rasterise(text, weight, size, outline, drop); line.surface) {
            Upload(entry, *line.surface);
            entry.area = {Vec2(-line.pen.x, line.pen.y - line.surface->h),
                          Vec2(line.surface->w - line.pen.x, line.pen.y)};
        }
    }
    entry.lastDrawn = m_frame;
    return entry;
}

void TextureCache::EndFrame() {
    while (m_bytes > kBudgetBytes) {
        std::int64_t oldest = m_frame;
        for (const auto& [key, entry] : m_art) oldest = std::min(oldest, entry.lastDrawn);
        for (const auto& [key, entry] : m_text) oldest = std::min(oldest, entry.lastDrawn);
        if (oldest == m_frame) break;
        const auto drop = [&](const auto& item) {
            if (item.second.lastDrawn == oldest) m_bytes -= item.second.bytes;
            return item.second.lastDrawn == oldest;
        };
        std::erase_if(m_art, drop);
        std::erase_if(m_text, drop);
    }
    ++m_frame;
}

void TextureCache::Upload(Entry& entry, SDL_Surface& surface) {
    entry.texture.reset(SDL_CreateTextureFromSurface(&m_renderer, &surface));
    if (!entry.texture) throw std::runtime_error(std::string("Can't make a texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    entry.bytes = static_cast<std::size_t>(surface.w) * static_cast<std::size_t>(surface.h) * 4;
    m_bytes += entry.bytes;
    ++m_rasterisedCount;
}

}  // namespace engine
