/*
 * Scrolls by rewriting one axis of the content's anchored position, which is also where the
 * current offset is read from. A drag sets it from the finger, while OnFrame measures the speed.
 * After release, OnFrame lets the content glide on and draws it back within the ends. The wheel
 * and ScrollTo jump to a clamped offset and stop a glide.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/base/storage.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/layout.hpp"

namespace engine {
namespace {

/// The share of a pull past an end that the content follows.
constexpr float kGive = 0.3f;
// Rates of decay, a second.
constexpr float kGlideDecay = 3;
constexpr float kSpringDecay = 14;
constexpr float kVelocityMemory = 25;
constexpr float kRestingSpeed = 10;

}  // namespace

float ScrollView::Offset() const {
    return horizontal ? -content->AnchoredPosition().x : content->AnchoredPosition().y;
}

float ScrollView::MaxOffset() const {
    // Content shorter than the view gives 0, which also keeps the bounds in Clamped in order.
    return std::max((content->Size() - RectTransform::Of(*this).Size())[horizontal ? 0 : 1], 0.0f);
}

void ScrollView::ScrollTo(float offset) {
    m_velocity = 0;
    SetOffset(Clamped(offset));
}

void ScrollView::CenterOn(SceneObject& object) {
    // Pending layout work has to be done first, or the places measured below would be out of date.
    State<LayoutQueue>().Flush();
    const float middle = Along(RectTransform::Of(*this).WorldRect().Center());
    ScrollTo(Offset() + middle - Along(RectTransform::Of(object).WorldRect().Center()));
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    m_dragging = true;
    m_velocity = 0;
    m_lastOffset = Offset();
    const float inside = Clamped(m_lastOffset);
    // Undoes the give that OnDrag applies, so that content caught past an end does not jump.
    // Caught at -30, the pull counts as -30 / 0.3 = -100, and OnDrag turns that back into -30.
    m_grip = inside + (m_lastOffset - inside) / kGive - Along(pointer.position);
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const float pulled = m_grip + Along(pointer.position);
    SetOffset(Lerp(Clamped(pulled), pulled, kGive));
}

void ScrollView::OnEndDrag(const Pointer&) {
    m_dragging = false;
}

void ScrollView::OnWheel(Vec2 notches) {
    ScrollTo(Offset() + ((horizontal ? notches.x : 0) - notches.y) * wheelStep);
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    const auto decay = [seconds](float rate) { return std::exp(-rate * seconds); };
    float offset = Offset();
    if (m_dragging) {
        const float velocity = (offset - std::exchange(m_lastOffset, offset)) / seconds;
        // Blends the new speed with the remembered one by elapsed time, so one uneven frame does
        // not decide the fling.
        m_velocity = Lerp(velocity, m_velocity, decay(kVelocityMemory));
        return;
    }
    if (m_velocity == 0 && offset == Clamped(offset)) return;

    offset += m_velocity * seconds;
    const float beyond = offset - Clamped(offset);
    m_velocity *= decay(beyond == 0 ? kGlideDecay : 2 * kSpringDecay);
    if (std::abs(m_velocity) < kRestingSpeed) m_velocity = 0;
    // The last half unit is skipped, so the offset reaches the end exactly and the test above can
    // let later frames rest.
    SetOffset(Clamped(offset) + (std::abs(beyond) < 0.5f ? 0 : beyond * decay(kSpringDecay)));
}

float ScrollView::Along(Vec2 point) const {
    const Vec2 local = RectTransform::Of(*this).ScreenToLocal(point);
    return horizontal ? -local.x : local.y;
}

void ScrollView::SetOffset(float offset) {
    const Vec2 position = content->AnchoredPosition();
    content->SetAnchoredPosition(horizontal ? Vec2(-offset, position.y) : Vec2(position.x, offset));
}

}  // namespace engine
