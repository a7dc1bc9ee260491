#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/color.hpp"

namespace engine {

/// Pixels in memory, counted from the upper left corner.
class Picture {
public:
    Picture(int width, int height);

    /// Draws the scene as it is now, with or without a window.
    static Picture OfScreen();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Color At(int x, int y) const;

    void Paste(const Picture& picture, int x, int y);
    /// Throws if the file can't be written.
    void SavePng(const std::filesystem::path& path) const;

private:
    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;  ///< 0x00rrggbb.
};

}  // namespace engine
