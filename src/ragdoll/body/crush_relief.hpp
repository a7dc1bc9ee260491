#pragma once

#include "core/prelude.hpp"

namespace game {

/// For an obstacle that grows or slides and that nothing can stop. A fighter that it wedges against something is let
/// through from then on, before it is pulled apart.
class CrushRelief final : public Component {
public:
    float widestGap = 0.5f;  ///< How far a hinge may open.

private:
    void OnContactStay(const engine::Contact& contact) override;
};

}  // namespace game
