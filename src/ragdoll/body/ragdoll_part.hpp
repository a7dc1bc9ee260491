#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "engine/physics/body.hpp"
#include "engine/tween/tween.hpp"

namespace game {

namespace RagdollPartLibrary {

inline constexpr const char* armLeftUpper = "arm left upper";
inline constexpr const char* armLeftLower = "arm left lower";
inline constexpr const char* armRightUpper = "arm right upper";
inline constexpr const char* armRightLower = "arm right lower";
inline constexpr const char* leftHand = "hand left";
inline constexpr const char* rightHand = "hand right";

}  // namespace RagdollPartLibrary

/// A muscle's pull. `force` is a rate: the body closes force × the physics step of the gap, by the shorter way.
void TurnByMuscle(engine::Body& body, float force, float targetRotation);

/// One rigid piece of a fighter, with its muscle.
class RagdollPart final : public Component {
public:
    std::string id;  ///< Unique within the fighter.

    engine::Body& rigidbody2D() const { return *m_rigidbody2D; }
    /// Contacts are not counted: leaving one of two floors clears it.
    bool TouchingEnvironment() const { return m_touchingEnvironment; }
    std::vector<Ref<engine::Collider>> GetListCollider() const;
    void SetUseJointLimit(bool use) const;

    void SetActiveMuscle(bool value) { m_activeMuscle = value; }
    void ApplyMuscle(float force, float targetRotation) const;
    void ApplyMuscle(float force, Vec2 direction) const { ApplyMuscle(force, engine::AngleOf(direction)); }

    /// These move the part during the next physics step; they don't teleport it.
    void MovePosition(Vec2 position) const { m_rigidbody2D->MovePosition(position); }
    void MovePositionTowards(Vec2 targetPos, float maxDistanceDelta) const;
    /// Replaces the move that is running.
    void DoMovePosition(Vec2 position, float duration);

private:
    void OnCreate() override;
    void OnContactBegin(const engine::Contact& contact) override;
    void OnContactEnd(const engine::Contact& contact) override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;

    void NoteTouch(const SceneObject& other, bool touching);

    Ref<engine::Body> m_rigidbody2D;
    engine::Layer m_environmentLayer{};
    bool m_touchingEnvironment = false;
    bool m_activeMuscle = true;
    engine::Tween m_tweenerDoMovePosition;
};

}  // namespace game
