#pragma once

#include "ragdoll/looks/ragdoll_part_graphic.hpp"

namespace game {

/// Flashes a body part when it is hit.
class RagdollPartTakeDamageEffect final : public Component {
public:
    float effectDuration = 0.65f;  ///< Seconds.
    Color effectColor{1, 0, 0, 1};

private:
    void OnStart() override;
    void OnFrame() override;

    void Show() const;

    Ref<RagdollPartGraphic> m_ragdollPartGraphic;
    float m_effectProgress = 0;
};

}  // namespace game
