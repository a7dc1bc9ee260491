#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

/// Points of a rectangle, as fractions of it.
namespace Anchor {

inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

}  // namespace Anchor

struct Margins {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
};

/// Gives an object a rectangle that is anchored to its parent's. The object's position is the rectangle's pivot, so
/// its transform moves, turns and scales it as usual. It starts empty and anchored to the centre.
class RectTransform final : public Component {
public:
    bool ignoreLayout = false;  ///< A Layout on its parent leaves it where it is.

    /// The object's rectangle, which is added if there is none.
    static RectTransform& Of(SceneObject& object);
    static RectTransform& Of(const Component& component) { return Of(component.GetObject()); }

    /// Puts its own point `anchor` at `offset` from the same point of the parent.
    RectTransform& Place(Vec2 anchor, Vec2 offset);
    RectTransform& Place(Vec2 anchor, Vec2 offset, Vec2 size) { return Place(anchor, offset).SetSize(size); }
    /// Fills the parent.
    RectTransform& Stretch(const Margins& margins = {});

    // These three keep the anchored position and the size delta.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
    RectTransform& SetPivot(Vec2 pivot);
    Vec2 Pivot() const { return m_pivot; }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    RectTransform& SetAnchoredPosition(Vec2 position);
    /// The tween belongs to the object.
    Tween TweenAnchoredPosition(Vec2 position, float duration);

    Vec2 Size() const { return m_size; }
    RectTransform& SetSize(Vec2 size);
    /// How much larger it is than the room between its anchors.
    RectTransform& SetSizeDelta(Vec2 delta);

    /// In its own space, around the pivot.
    Rect LocalRect() const { return {-m_pivot * m_size, (1.0f - m_pivot) * m_size}; }
    /// On a screen canvas the world's units are the screen's pixels.
    Rect WorldRect() const { return GetTransform().ToWorld().Bounds(LocalRect()); }
    Vec2 ScreenToLocal(Vec2 point) const { return GetTransform().InverseTransformPoint(Vec3(point, 0)); }
    /// False while it is scaled to nothing.
    bool ContainsScreenPoint(Vec2 point) const;

private:
    friend class LayoutQueue;

    void OnEnable() override;
    void OnDisable() override;

    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    /// Follows its parent's rectangle, and has its children follow.
    void Fit(Vec2 anchoredPosition, bool pivotMoved = false);
    void NoticeNewPlace(int siblingIndex);
    void InvalidateParentLayout() const;

    Vec2 m_anchorMin = Anchor::Center;
    Vec2 m_anchorMax = Anchor::Center;
    Vec2 m_pivot = Anchor::Center;
    Vec2 m_sizeDelta;
    Vec2 m_size;
    Rect m_parentRect;  ///< As it was last fitted to.
    Ref<SceneObject> m_parent;
    int m_siblingIndex = -1;
};

}  // namespace engine
