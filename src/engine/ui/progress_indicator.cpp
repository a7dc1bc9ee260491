/*
 * Moves the shown value toward its target at a fixed speed each frame, but drops at once to a
 * lower target, so the fill never stands above it.
 */
#include "engine/ui/progress_indicator.hpp"

#include "engine/time/time.hpp"

namespace engine {

void ProgressIndicator::SetProgress(float progress) {
    m_target = Clamp01(progress);
    if (m_target < m_shown) Show(m_target);
}

void ProgressIndicator::JumpTo(float progress) {
    m_target = Clamp01(progress);
    Show(m_target);
}

void ProgressIndicator::OnFrame() {
    // The min makes it land exactly: at 2.5 a second, a frame of 0.1 s takes 0.9 to 1, not to
    // 1.15.
    if (m_shown < m_target) Show(std::min(m_shown + speed * Time::RealDelta(), m_target));
}

void ProgressIndicator::Show(float progress) {
    m_shown = progress;
    if (fill) fill->fillAmount = progress;
}

}  // namespace engine
