#pragma once

#include <string>
#include <utility>

#include "engine/base/math.hpp"

namespace engine {

/// An SVG file among the assets. Its viewBox says how large it is, and its origin is the pivot.
class Sprite {
public:
    /// How many of the file's units make one unit of the world.
    static constexpr float kSvgUnits = 100;

    Sprite() = default;
    explicit Sprite(std::string path) : m_path(std::move(path)) {}

    const std::string& Path() const { return m_path; }
    /// Around the pivot, in world units with y up. Throws AssetError.
    Rect Bounds() const;

    explicit operator bool() const { return !m_path.empty(); }
    bool operator==(const Sprite&) const = default;

private:
    std::string m_path;
};

}  // namespace engine
