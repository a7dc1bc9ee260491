/*
 * Every frame takes a fresh aim at the target and then either closes in or fights. While fighting,
 * a routine changes only the offset angle, and the frame code turns the aim by it and passes the
 * result to the controller. The skill runs in a routine of its own, started once and independent
 * of the range.
 */
#include "ragdoll/control/ragdoll_ai.hpp"

#include <utility>

#include "core/util/libraries.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "ragdoll/body/angles.hpp"
#include "ragdoll/damage/collision_kill_character.hpp"

namespace game {
namespace {

constexpr float kMeleeRange = 20;
constexpr Vec2 kUp{0, 1};

}  // namespace

void RagdollAI::MeleCombat() {
    if (!target) return;
    const Vec2 toTarget = ToTarget();
    m_direction = engine::Normalized(toTarget);
    // Closing in needs both distance and elapsed time, so a target that steps out of range is
    // still swung at until the 1 or 2 seconds of the current combat are over.
    if (glm::length(toTarget) > kMeleeRange && Time::Now() - m_lastTimeStartCombat > m_minTimeForMeleeCombat) {
        CheckAndMoveToTarget();
    } else {
        CheckAndStartCombat();
    }
}

void RagdollAI::CheckAndMoveToTarget() {
    // Ends the swing, so that the next combat draws its style and minimum time anew.
    m_routineMeleeCombatCurrent.Stop();
    const float ahead = m_direction.x < 0 ? -1 : 1;
    // An aim within 60 degrees of up already leaps, so it skips the raycast. A flatter one with a
    // hazard ahead is replaced by a jump 45 degrees off up, towards the target's side.
    if (AngleBetween(m_direction, kUp) > 60 && SeesHazard(ahead)) m_direction = engine::Rotated(kUp, -45 * ahead);
    ragdollController->ChargeJump(m_direction);
    ragdollController->Move(m_direction);
}

void RagdollAI::CheckAndStartCombat() {
    if (!m_routineMeleeCombatCurrent.IsRunning()) {
        m_lastTimeStartCombat = Time::Now();
        const bool drewRoll = Random::Range(0, 2) == 1;
        // The exchange stands first so that the flag is cleared whatever was drawn. The first
        // combat is therefore never a roll.
        const bool roll = !std::exchange(m_firstCombat, false) && drewRoll;
        m_minTimeForMeleeCombat = roll ? 2 : 1;
        m_routineMeleeCombatCurrent = StartRoutine(roll ? MeleeCombat_Roll() : MeleeCombat_UpDown());
    }
    // The aim is recomputed from the target each frame, so the offset turns it once and doesn't
    // add up.
    m_direction = engine::Rotated(m_direction, m_offetDirectionAngel);
    ragdollController->Move(m_direction);
}

bool RagdollAI::SeesHazard(float ahead) const {
    const Vec2 origin = ragdollPartManager->BodyPoint() + Vec2(4 * ahead, 0);
    // Multiplying x by -1 mirrors the downward ray for a walk to the left.
    const Vec2 downAhead = engine::DirectionOf(-70) * Vec2(ahead, 1);
    const auto hit = engine::Physics::Raycast(
        origin, downAhead, 30, engine::LayerMask(LayerLibrary::Environment()) | LayerLibrary::HazardLair());
    if (!hit) return false;
    const SceneObject& seen = hit->collider->GetObject();
    return seen.layer == LayerLibrary::HazardLair() || seen.Get<CollisionKillCharacter>();
}

Routine RagdollAI::MeleeCombat_UpDown() {
    for (int swing = 0; swing < 20; ++swing) {
        const int angle = Random::Range(45, 80);
        // Each swing changes sides: from 0 it may go to 60, then to -50, then to 70.
        m_offetDirectionAngel = static_cast<float>(m_offetDirectionAngel <= 0 ? angle : -angle);
        co_await engine::Seconds(Random::Range(0.5f, 0.75f));
    }
}

Routine RagdollAI::MeleeCombat_Roll() {
    const double start = Time::Now();
    const float degreesPerSecond = Random::Range(0, 2) == 0 ? -400 : 400;
    while (Time::Now() - start < 5) {
        // Scaled by the frame time, 400 degrees a second over 5 seconds make about 2000 degrees,
        // or five and a half turns.
        m_offetDirectionAngel += degreesPerSecond * Time::Delta();
        co_await engine::EndOfFrame();
    }
}

Routine RagdollAI::MeleeWeapon_UseSkillDelay() {
    while (true) {
        co_await engine::Seconds(Random::Range(3.0f, 5.0f));
        // The target is checked after the wait, since it may have gone in the meantime.
        if (target) ragdollController->UseWeaponSkill(engine::Normalized(ToTarget()));
    }
}

}  // namespace game
