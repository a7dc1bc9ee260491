#pragma once

#include "core/prelude.hpp"

namespace game {

/// Lets a weight hang on a chain from this object's origin, and swing as the object is carried about: the object
/// turns so that its x axis points at the weight, which lies `length` along it. It keeps real time, as previews do.
class DanglingWeight final : public Component {
public:
    float length = 1;         ///< In the object's own units.
    float gravity = 30;       ///< In lengths a second squared.
    float keptSpeed = 0.97f;  ///< The share of its speed that the weight keeps in each sixtieth of a second.

private:
    void OnEnable() override { m_hung = false; }
    void OnAfterFrame() override;

    bool m_hung = false;
    Vec2 m_weight{0};  ///< Where it is, in the world.
    Vec2 m_previous{0};
};

}  // namespace game
