#pragma once

#include "ragdoll/body/ragdoll_part.hpp"

namespace game {

/// Aims the arms, and shakes them a little across the aim.
class HandController final : public Component {
public:
    bool useLeftHand = true;
    Ref<RagdollPart> upperLeftHand;
    Ref<RagdollPart> lowerLeftHand;
    bool useRightHand = true;
    Ref<RagdollPart> upperRightHand;
    Ref<RagdollPart> lowerRightHand;
    float force = 100;  ///< The muscles' rate, and also the size of the shake.
    Vec2 direction{0};

    void MoveHand(Vec2 newDirection) { direction = newDirection; }

    /// The upper arm swings over alone, at twice the rate, until it is near the aim.
    void ControllHand(const RagdollPart& upperHand, const RagdollPart& lowerHand, float targetAngel) const;
    /// Another rule: both segments aim, but the arm is straightened while they lie on different sides of the aim.
    void ControllHand2(const RagdollPart& upperHand, const RagdollPart& lowerHand, Vec2 directionMove) const;
    /// Once the time point has passed, kicks the body to one side and sets the next one.
    void NoiseHand(engine::Body& body, double& timePoint, Vec2 directionMove) const;

private:
    void OnFrame() override;

    double m_timePointNoiseLeftHand = 0.2;
    double m_timePointNoiseRightHand = 0.3;
};

}  // namespace game
