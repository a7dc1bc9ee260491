/*
 * Decodes image bytes in memory into an RGBA surface and wraps it as a Sprite.
 */
#include "engine/draw/bitmap_sprite.hpp"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/draw/svg.hpp"

namespace engine {

Sprite SpriteFromBitmap(std::string_view fileBytes) {
    // The final 1 has SDL_image close the stream, even when decoding fails.
    const SurfaceHandle decoded(
        IMG_Load_RW(SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size())), 1));
    SurfaceHandle pixels(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!pixels) throw std::runtime_error(SDL_GetError());
    return Sprite(Svg::Adopt(std::move(pixels)));
}

}  // namespace engine
