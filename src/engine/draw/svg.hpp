#pragma once

#include <string>

#include "engine/base/math.hpp"
#include "engine/draw/sdl_handles.hpp"

namespace engine {

/// The file behind a Sprite, read once.
class Svg {
public:
    /// Throws AssetError.
    static const Svg& Load(const std::string& path);

    explicit Svg(std::string path);

    /// In world units.
    const Rect& Bounds() const { return m_bounds; }
    SurfaceHandle Rasterise(int width) const;

private:
    std::string m_path;
    std::string m_text;
    Rect m_bounds;
};

}  // namespace engine
