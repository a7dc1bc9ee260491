#pragma once

#include "core/prelude.hpp"

namespace game {

/// Spins its object in its own frame.
class Rotator final : public Component {
public:
    Vec3 rotationSpeed{0, 20, 0};  ///< Degrees a second.
    bool ignoreTimeScale = false;

private:
    void OnFrame() override {
        GetTransform().Rotate(rotationSpeed * (ignoreTimeScale ? Time::RealDelta() : Time::Delta()));
    }
};

}  // namespace game
