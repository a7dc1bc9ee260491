#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/rect_transform.hpp"

namespace engine {

/// Lines up the active children that have a rectangle, at the end of a frame in which they or their sizes changed.
class Layout final : public Component {
public:
    enum class Kind { Row, Column, Grid };

    explicit Layout(Kind layoutKind, float gap = 0) : kind(layoutKind), spacing(gap) {}

    // Call Invalidate after changing these on a live object.
    Kind kind;
    float spacing;
    Margins padding;
    Vec2 alignment = Anchor::Center;
    /// Sizes its own rectangle to hold the children: a row's width, or a column's or grid's height.
    bool fitContent = false;
    Vec2 cellSize{100, 100};  ///< A grid gives its children this size. In a row or column they keep theirs.
    int columns = 0;          ///< Of a grid; 0 for as many as fit.

    void Invalidate();

private:
    friend class LayoutQueue;

    void OnEnable() override { Invalidate(); }

    void Arrange();
    void ArrangeLine(const std::vector<RectTransform*>& children, int axis);
    void ArrangeGrid(const std::vector<RectTransform*>& children);
    /// The rectangle within the padding, after fitting it to `length` along the axis if that is asked for.
    Rect Room(int axis, float length);

    bool m_queued = false;
};

/// Brings canvases and layouts up to date with what has changed. Use State<LayoutQueue>().
class LayoutQueue {
public:
    /// The engine does this before it draws or routes a pointer. Call it to read a layout's result sooner.
    void Flush();
    /// How often a layout has been worked out, for tests and benchmarks.
    int ArrangedCount() const { return m_arrangedCount; }

private:
    friend class Layout;

    static void NoticeMovesBelow(const SceneObject& object);

    std::vector<Ref<Layout>> m_waiting;
    Vec2 m_screenSize;
    std::uint64_t m_reparentingCount = 0;
    int m_arrangedCount = 0;
};

}  // namespace engine
