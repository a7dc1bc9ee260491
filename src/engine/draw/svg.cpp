/*
 * Loads each SVG once, takes its bounds from the viewBox and rasterises it at the width asked for.
 * A shared map from path to Svg holds both files and adopted bitmaps, so a Sprite finds either by
 * its path. Nothing here erases from the map, and its elements don't move when it grows, so the
 * references from Load stay good.
 */
#include "engine/draw/svg.hpp"

#include <SDL_image.h>

#include <locale>
#include <sstream>
#include <unordered_map>

#include "engine/assets/assets.hpp"
#include "engine/base/storage.hpp"
#include "engine/draw/sprite.hpp"

namespace engine {
namespace {

struct Library {
    std::unordered_map<std::string, Svg> files;
};

SurfaceHandle Stretched(SDL_Surface& pixels, int width) {
    // Rounds up: 100 by 33 pixels at a width of 50 become 17 high, not 16.
    const int height = (pixels.h * width + pixels.w - 1) / pixels.w;
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixels.format->format));
    if (!surface || SDL_SoftStretchLinear(&pixels, nullptr, surface.get(), nullptr) != 0)
        throw std::runtime_error(SDL_GetError());
    return surface;
}

}  // namespace

Rect Sprite::Bounds() const {
    return Svg::Load(m_path).Bounds();
}

const Svg& Svg::Load(const std::string& path) {
    // The file is read only if the path is new. If that throws, nothing is stored, and the next
    // call tries again.
    return State<Library>().files.try_emplace(path, path).first->second;
}

std::string Svg::Adopt(SurfaceHandle pixels) {
    auto& files = State<Library>().files;
    // The count grows with each adoption, so the names don't repeat.
    return files.try_emplace("bitmap " + std::to_string(files.size()), std::move(pixels)).first->first;
}

Svg::Svg(SurfaceHandle pixels) : m_pixels(std::move(pixels)) {
    // The pivot is the middle: 200 by 100 pixels reach from (-1, -0.5) to (1, 0.5).
    const Vec2 half = Vec2(m_pixels->w, m_pixels->h) / (2 * Sprite::kSvgUnits);
    m_bounds = {-half, half};
}

// A viewBox of "0 -100 100 150" gives bounds from (0, -0.5) to (1, 1).
Svg::Svg(std::string path) : m_path(std::move(path)), m_text(Assets::Read(m_path)) {
    constexpr std::string_view kAttribute = "viewBox=\"";
    const std::size_t start = m_text.find(kAttribute);
    std::istringstream numbers(start == std::string::npos ? "" : m_text.substr(start + kAttribute.size(), 100));
    // Otherwise a global locale with decimal commas would misread the numbers.
    numbers.imbue(std::locale::classic());
    Vec2 corner;
    Vec2 size;
    if (!(numbers >> corner.x >> corner.y >> size.x >> size.y) || size.x <= 0 || size.y <= 0) {
        throw AssetError(m_path, "it is not an SVG with a viewBox");
    }
    // In the file y points down.
    m_bounds = {Vec2(corner.x, -corner.y - size.y) / Sprite::kSvgUnits,
                Vec2(corner.x + size.x, -corner.y) / Sprite::kSvgUnits};
}

SurfaceHandle Svg::Rasterise(int width) const {
    if (m_pixels) return Stretched(*m_pixels, width);
    SDL_RWops* source = SDL_RWFromConstMem(m_text.data(), static_cast<int>(m_text.size()));
    // A height of 0 keeps the proportions. The loader leaves the source open, so it is closed
    // below before any throw.
    SurfaceHandle surface(IMG_LoadSizedSVG_RW(source, width, 0));
    SDL_RWclose(source);
    if (!surface) throw AssetError(m_path, SDL_GetError());
    return surface;
}

}  // namespace engine
