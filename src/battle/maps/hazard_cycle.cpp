/*
 * Turns one running clock, `m_time`, into a distance along `reach` on each physics step, and moves
 * the body there from its starting place. Sounds are tested before the clock advances, since they
 * look for moments inside the coming step.
 */
#include "battle/maps/hazard_cycle.hpp"

#include "engine/sound/sound_manager.hpp"

namespace game {
namespace {

constexpr float kWarningSeconds = 1.5f;
constexpr float kTrembleSize = 0.2f;
constexpr float kTremblesASecond = 8;
/// How far it must have come out to be deadly.
constexpr float kArmedDistance = 0.8f;

}  // namespace

void HazardCycle::OnCreate() {
    m_home = GetTransform().Position2D();
    collider->SetEnabled(false);
}

void HazardCycle::OnPhysicsStep() {
    const float period = wait + 2 * travel + stay;
    const auto reaches = [this](float moment) { return m_time < moment && m_time + Time::Delta() >= moment; };
    if (reaches(wait - kWarningSeconds)) engine::SoundManager::Play(sfxWarning);
    if (reaches(wait)) engine::SoundManager::Play(sfxStrike);

    m_time = std::fmod(m_time + Time::Delta(), period);
    // Negative while waiting, which smoothstep turns into 0. With the default times the period is
    // 11.6, so 9.15 and 11.45 both give 0.15 of 0.3 seconds: half way out, and half way back.
    const float along = glm::smoothstep(0.0f, travel, std::min(m_time - wait, period - m_time));
    float distance = along * glm::length(reach);
    collider->SetEnabled(distance > kArmedDistance);

    if (m_time < wait && m_time > wait - kWarningSeconds) {
        distance = kTrembleSize * (1 - std::cos(2 * engine::kPi * kTremblesASecond * (wait - m_time)));
    }
    body->MovePosition(m_home + engine::Normalized(reach) * distance);
}

}  // namespace game
