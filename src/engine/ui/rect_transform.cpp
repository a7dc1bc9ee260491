/*
 * Turns anchors, pivot and size delta into a local position and a size, measured against the
 * parent's rectangle. The setters end in Fit, which caches the parent and its rectangle, moves the
 * object and, if the size or pivot changed, invalidates the layouts concerned and refits the
 * children. The anchored position is not stored: it is worked out from the local position and the
 * cached rectangle, so it has to be read before anchors or pivot change.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/ui/layout.hpp"

namespace engine {
namespace {

void InvalidateLayoutOf(const SceneObject* object) {
    if (const Ref<Layout> layout = object ? object->Get<Layout>() : nullptr) layout->Invalidate();
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const auto existing = object.Get<RectTransform>()) return *existing;
    const Vec2 position = object.transform.LocalPosition();
    return object.Add<RectTransform>().SetAnchoredPosition(position);
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 offset) {
    return SetAnchor(anchor).SetPivot(anchor).SetAnchoredPosition(offset);
}

RectTransform& RectTransform::Stretch(const Margins& margins) {
    m_anchorMin = Anchor::BottomLeft;
    m_anchorMax = Anchor::TopRight;
    // With margins of 10 left and 30 right and a centred pivot, the delta is -40 and the position
    // 10 - 20 = -10. In a parent 100 wide that starts at 0, the pivot lands at 40 and the width is
    // 60, so it spans 10 to 70.
    m_sizeDelta = -Vec2(margins.left + margins.right, margins.bottom + margins.top);
    return SetAnchoredPosition(Vec2(margins.left, margins.bottom) + m_pivot * m_sizeDelta);
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Read first, because AnchorPoint depends on the anchors that are about to change.
    const Vec2 position = AnchoredPosition();
    m_anchorMin = min;
    m_anchorMax = max;
    return SetAnchoredPosition(position);
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    const Vec2 position = AnchoredPosition();
    // A new pivot shifts LocalRect even when the size stays the same, so Fit must be told, or it
    // would return before refitting the children.
    const bool moved = std::exchange(m_pivot, pivot) != pivot;
    Fit(position, moved);
    return *this;
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(GetTransform().LocalPosition()) - AnchorPoint();
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    Fit(position);
    return *this;
}

Tween RectTransform::TweenAnchoredPosition(Vec2 position, float duration) {
    return Tween::To(
        GetObject(), [self = Ref(*this)] { return self->AnchoredPosition(); },
        [self = Ref(*this)](Vec2 value) { self->SetAnchoredPosition(value); }, position, duration);
}

RectTransform& RectTransform::SetSize(Vec2 size) {
    // With both anchors at one point the delta is the size itself. Stretched over a parent 100
    // wide, a size of 60 becomes a delta of -40.
    return SetSizeDelta(size - ParentRect().Size() * (m_anchorMax - m_anchorMin));
}

RectTransform& RectTransform::SetSizeDelta(Vec2 delta) {
    m_sizeDelta = delta;
    // The position stays as it was; the call is there for Fit to work out the new size.
    return SetAnchoredPosition(AnchoredPosition());
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    const Affine toScreen = GetTransform().ToWorld();
    return toScreen.IsInvertible() && LocalRect().Contains(toScreen.Inverse().Point(point));
}

void RectTransform::OnEnable() {
    Fit(AnchoredPosition());
    InvalidateParentLayout();
}

void RectTransform::OnDisable() {
    InvalidateParentLayout();
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = GetObject().Parent();
    const Ref<RectTransform> rect = parent ? parent->Get<RectTransform>() : nullptr;
    return rect ? rect->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorPoint() const {
    // While the parent is the same, this uses the rectangle of the last fit, not the current one.
    // After a parent has resized, its child can thus still recover its old anchored position,
    // which Fit then applies to the new rectangle.
    const Rect parent = m_parent.Get() == GetObject().Parent() ? m_parentRect : ParentRect();
    return parent.min + parent.Size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
}

void RectTransform::Fit(Vec2 anchoredPosition, bool pivotMoved) {
    SceneObject& object = GetObject();
    if (m_parent.Get() != object.Parent()) {
        // Called on both sides of the assignment, so that the layout of the old parent and that of
        // the new one both hear of the move.
        InvalidateParentLayout();
        m_parent = object.Parent();
        InvalidateParentLayout();
    }
    m_parentRect = ParentRect();
    object.transform.SetLocalPosition(AnchorPoint() + anchoredPosition);

    const Vec2 size = m_parentRect.Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    // Stores the new size and ends the descent here if nothing that children or layouts depend on
    // has changed.
    if (std::exchange(m_size, size) == size && !pivotMoved) return;
    InvalidateLayoutOf(&object);
    InvalidateParentLayout();
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (const auto child = object.Child(index).Get<RectTransform>()) child->Fit(child->AnchoredPosition());
    }
}

void RectTransform::NoticeNewPlace(int siblingIndex) {
    if (m_parent.Get() != GetObject().Parent()) Fit(AnchoredPosition());
    if (std::exchange(m_siblingIndex, siblingIndex) != siblingIndex) InvalidateParentLayout();
}

void RectTransform::InvalidateParentLayout() const {
    InvalidateLayoutOf(m_parent.Get());
}

}  // namespace engine
