/*
 * Arranges children in rows, columns and grids, when the queue is flushed rather than at each
 * change. Invalidate puts a layout in the queue once, and Flush fits the canvases first if the
 * screen or the tree has changed, then works through the waiting layouts in rounds, as arranging
 * one may queue others.
 */
#include "engine/ui/layout.hpp"

#include "engine/base/storage.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/scene_graph.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {
namespace {

/// Layouts that size one another in a circle go on in the next frame instead of hanging this one.
constexpr int kMostRounds = 16;

void PutCornerAt(RectTransform& child, Vec2 lowerLeft) {
    // LocalRect is measured from the child's own origin. If it reaches from -50 to 50, a corner
    // wanted at 0 puts the origin at 50.
    child.GetTransform().SetLocalPosition(lowerLeft - child.LocalRect().min);
}

}  // namespace

void Layout::Invalidate() {
    if (!std::exchange(m_queued, true)) State<LayoutQueue>().m_waiting.emplace_back(*this);
}

void Layout::Arrange() {
    std::vector<RectTransform*> children;
    for (int index = 0; index < GetObject().ChildCount(); ++index) {
        RectTransform* child = GetObject().Child(index).Get<RectTransform>().Get();
        if (child && child->IsActiveAndEnabled() && !child->ignoreLayout) children.push_back(child);
    }
    kind == Kind::Grid ? ArrangeGrid(children) : ArrangeLine(children, kind == Kind::Row ? 0 : 1);
}

void Layout::ArrangeLine(const std::vector<RectTransform*>& children, int axis) {
    // Makes up for the one gap too many that the loop adds: three children of 50 with a spacing of
    // 10 come to 170.
    float length = children.empty() ? 0 : -spacing;
    for (const RectTransform* child : children) length += child->Size()[axis] + spacing;
    // Must come before the start is worked out, since it may resize the layout's own rectangle.
    const Rect room = Room(axis, length);

    const float start = room.min[axis] + (room.Size()[axis] - length) * alignment[axis];
    float used = 0;
    for (RectTransform* child : children) {
        Vec2 corner = room.min + (room.Size() - child->Size()) * alignment;
        // A column runs downwards.
        corner[axis] = axis == 0 ? start + used : start + length - used - child->Size().y;
        // In a column of heights 50 and 30 with a spacing of 10, the corners lie 40 and 0 above
        // the start.
        PutCornerAt(*child, corner);
        used += child->Size()[axis] + spacing;
    }
}

void Layout::ArrangeGrid(const std::vector<RectTransform*>& children) {
    const Vec2 pitch = cellSize + spacing;
    const float width = RectTransform::Of(*this).Size().x - padding.left - padding.right;
    // The last column needs no gap after it, so one is added to the width: 320 holds three cells
    // of 100 with gaps of 10. The small extra keeps a rounding error from losing a column.
    const int across = columns > 0 ? columns : std::max(static_cast<int>((width + spacing) / pitch.x + 1e-3f), 1);
    const int count = static_cast<int>(children.size());
    // The row count is rounded up, so 7 children in 3 columns take 3 rows. Without children the
    // height would be minus one gap, hence the 0.
    const Vec2 size = glm::max(Vec2(across, (count + across - 1) / across) * pitch - spacing, 0.0f);
    const Rect room = Room(1, size.y);

    const Vec2 first = room.min + (room.Size() - size) * alignment + Vec2(0, size.y - cellSize.y);
    int index = 0;
    for (RectTransform* child : children) {
        // The size is set first because PutCornerAt reads the child's rectangle. With three
        // across, index 4 goes to the second column of the second row from the top.
        PutCornerAt(child->SetSize(cellSize), first + Vec2(index % across, -(index / across)) * pitch);
        ++index;
    }
}

Rect Layout::Room(int axis, float length) {
    RectTransform& own = RectTransform::Of(*this);
    const Vec2 before(padding.left, padding.bottom);
    const Vec2 after(padding.right, padding.top);
    if (fitContent) {
        Vec2 size = own.Size();
        size[axis] = length + before[axis] + after[axis];
        own.SetSize(size);
    }
    return {own.LocalRect().min + before, own.LocalRect().max - after};
}

void LayoutQueue::Flush() {
    const std::uint64_t reparentingCount = State<SceneGraph>().ReparentingCount();
    const bool moved = std::exchange(m_reparentingCount, reparentingCount) != reparentingCount;
    const bool resized = std::exchange(m_screenSize, Screen::Size()) != Screen::Size();
    if (moved || resized) {
        for (Canvas* canvas : Canvas::FrontToBack()) {
            canvas->FitScreen();
            if (moved) NoticeMovesBelow(canvas->GetObject());
        }
    }

    for (int round = 0; round < kMostRounds && !m_waiting.empty(); ++round) {
        // The list is swapped out before the loop, because Arrange can add to it. What is added
        // waits for the next round, or for the next flush after the last round.
        for (const Ref<Layout>& layout : std::exchange(m_waiting, {})) {
            if (!layout) continue;
            if (layout->IsActiveAndEnabled()) {
                layout->Arrange();
                ++m_arrangedCount;
            }
            // Cleared for an inactive layout too, or enabling it later couldn't queue it again.
            layout->m_queued = false;  // Only now: what it resizes itself is no reason to go again.
        }
    }
}

void LayoutQueue::NoticeMovesBelow(const SceneObject& object) {
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (const auto rect = object.Child(index).Get<RectTransform>()) rect->NoticeNewPlace(index);
        NoticeMovesBelow(object.Child(index));
    }
}

}  // namespace engine
