#pragma once

#include <string>

#include "engine/base/math.hpp"
#include "engine/draw/sdl_handles.hpp"

namespace engine {

/// The file behind a Sprite, read once. Pixels that came from elsewhere can take its place.
class Svg {
public:
    /// Throws AssetError.
    static const Svg& Load(const std::string& path);
    /// Returns the path under which Load finds them. RGBA32.
    static std::string Adopt(SurfaceHandle pixels);

    explicit Svg(std::string path);
    explicit Svg(SurfaceHandle pixels);

    /// In world units.
    const Rect& Bounds() const { return m_bounds; }
    SurfaceHandle Rasterise(int width) const;

private:
    std::string m_path;
    std::string m_text;
    SurfaceHandle m_pixels;
    Rect m_bounds;
};

}  // namespace engine
