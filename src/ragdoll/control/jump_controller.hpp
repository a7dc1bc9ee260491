#pragma once

#include "ragdoll/body/ragdoll_part_manager.hpp"

namespace game {

using FloatEvent = Event<float>;

/// Charges a jump for as long as it is asked to in every frame, and fires it when the charge is full.
class JumpController final : public Component {
public:
    float coolDown = 0.5f;              ///< Seconds from a jump to the next charge.
    float chargeTime = 2;               ///< Seconds.
    float jumpForceTotal = 100;         ///< Shared out over the parts.
    float steering = 100;               ///< What Jump_2 may add to overcome a part's own motion.
    int jumpVariant = 0;                ///< 0 for Jump_1, 1 for Jump_2.
    FloatEvent onChargeProgessChanged;  ///< Raised every frame.

    /// False in the air and during the cool-down.
    bool ChargeJump(Vec2 jumpDirectionNormalized);
    float ChargeProgress() const { return chargeTime > 0 ? m_chargedTime / chargeTime : 0; }

    void Jump(Vec2 directionNormalized) const;
    /// The same impulse for every part.
    void Jump_1(Vec2 directionNormalized) const;
    /// The same change of velocity for every part, and more for one that is moving another way.
    void Jump_2(Vec2 directionNormalized) const;

private:
    void OnCreate() override { m_ragdollPartManager = GetObject().Get<RagdollPartManager>(); }
    void OnFrame() override;
    void OnAfterFrame() override;

    float PartCount() const { return static_cast<float>(m_ragdollPartManager->listPart.size()); }

    Ref<RagdollPartManager> m_ragdollPartManager;
    double m_lastTimeJump = -999;
    float m_chargedTime = 0;
    bool m_calledChargeJumpSuccess = false;
};

}  // namespace game
