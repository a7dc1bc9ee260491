#pragma once

#include "engine/base/color.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Shows the world around its object's position.
class Camera final : public Component {
public:
    static constexpr Color kDefaultBackground = Color::Hex(0x1d1a3b);

    float halfHeight = 10;  ///< World units.
    /// Then it sees as much of the plane z = 0 as its distance and field of view allow, whatever halfHeight is.
    bool perspective = false;
    float fieldOfView = 60;  ///< Degrees, from bottom to top.
    Color background = kDefaultBackground;

    /// The one enabled last.
    static Ref<Camera> Main();

    Rect VisibleArea() const;
    Affine WorldToScreen() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
