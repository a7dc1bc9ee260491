/*
 * Keeps an image as a packed vector of pixels and lends that memory to SDL for drawing, blitting
 * and saving. Each such operation wraps the vector in a temporary surface, so SDL works directly
 * on the Picture's own pixels and nothing has to be copied back.
 */
#include "engine/draw/picture.hpp"

#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/storage.hpp"
#include "engine/draw/display.hpp"
#include "engine/platform/screen.hpp"

namespace engine {
namespace {

/// A surface over pixels that it does not own. SDL has no read-only kind.
SurfaceHandle Borrow(const std::vector<std::uint32_t>& pixels, int width, int height) {
    // The rows have no padding, hence a pitch of four bytes a pixel. Freeing the surface leaves
    // the pixels alone, and the vector must outlive it.
    return SurfaceHandle(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height,
                                                            32, width * 4, SDL_PIXELFORMAT_RGB888));
}

}  // namespace

Picture::Picture(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

Picture Picture::OfScreen() {
    const glm::ivec2 size = Screen::Size();
    Picture picture(size.x, size.y);
    State<Display>().DrawInto(*Borrow(picture.m_pixels, size.x, size.y));
    return picture;
}

Color Picture::At(int x, int y) const {
    // In a picture 10 wide, (3, 2) is at index 23.
    return Color::Hex(
        m_pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)));
}

void Picture::Paste(const Picture& picture, int x, int y) {
    // SDL reads only the position from this rectangle, and clips whatever falls outside the
    // target.
    SDL_Rect place{x, y, 0, 0};
    SDL_BlitSurface(Borrow(picture.m_pixels, picture.m_width, picture.m_height).get(), nullptr,
                    Borrow(m_pixels, m_width, m_height).get(), &place);
}

void Picture::SavePng(const std::filesystem::path& path) const {
    if (IMG_SavePNG(Borrow(m_pixels, m_width, m_height).get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Can't write \"{}\": {}", path.string(), SDL_GetError()));
    }
}

}  // namespace engine
