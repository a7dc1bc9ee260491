/*
 * A change of hit points fills and shows the bar and sets a time to hide it, which each frame
 * checks. The jump bar is instead read afresh from its controller every frame.
 */
#include "ragdoll/looks/ragdoll_ui_updater.hpp"

namespace game {
namespace {

constexpr float kSecondsShown = 3;

}  // namespace

void RagdollUIUpdater::OnStart() {
    characterHp->onCurrentHpChanged.Add(this, &RagdollUIUpdater::OnCurrentHpChanged);
}

void RagdollUIUpdater::OnFrame() {
    if (Time::Now() > m_timePointHideHpBar) hpBar->GetObject().SetActive(false);
    chargeJumpBar->fillAmount = engine::Clamp01(jumpController->ChargeProgress());
    chargeJumpBar->color = engine::Lerp(chargeJumpBarColorA, chargeJumpBarColorB, chargeJumpBar->fillAmount);
}

void RagdollUIUpdater::OnCurrentHpChanged(float maxHp, float currentHp) {
    hpFill->fillAmount = engine::InverseLerp(0, maxHp, currentHp);
    hpBar->GetObject().SetActive(true);
    // A further change while the bar is up starts the 3 seconds again.
    m_timePointHideHpBar = Time::Now() + kSecondsShown;
}

}  // namespace game
