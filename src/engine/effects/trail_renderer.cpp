/*
 * Lays a point after a frame whenever the object has gone far enough, and drops points once they
 * outlast `time`. Drawing works out each point's width and colour from its age, so nothing stored
 * changes while the ribbon fades.
 */
#include "engine/effects/trail_renderer.hpp"

#include <vector>

#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/time/time.hpp"

namespace engine {

void TrailRenderer::Clear() {
    m_points.clear();
}

void TrailRenderer::ClearAll(const SceneObject& object) {
    for (const auto& trail : object.GetAllInChildren<TrailRenderer>()) trail->Clear();
}

void TrailRenderer::OnAfterFrame() {
    const double now = Time::Now();
    while (!m_points.empty() && now - m_points.front().laid > time) m_points.pop_front();

    if (emitting) {
        const Vec2 position = GetTransform().Position2D();
        // Emitting after a gap begins a new ribbon, so no line bridges the two places. The empty
        // check also keeps back() from being called on no points.
        const bool starts = !m_wasEmitting || m_points.empty();
        if (starts || glm::distance(position, m_points.back().position) >= minVertexDistance) {
            m_points.push_back({position, now, starts});
        }
    }
    m_wasEmitting = emitting;
}

void TrailRenderer::Draw(Painter& painter) {
    std::vector<LinePoint> ribbon;
    for (const Point& point : m_points) {
        if (point.startsRibbon) {
            painter.DrawLine(ribbon);
            ribbon.clear();
        }
        const float age = InverseLerp(0, time, static_cast<float>(Time::Now() - point.laid));
        ribbon.push_back({point.position, Lerp(startWidth, endWidth, age), Lerp(startColor, endColor, age)});
    }
    painter.DrawLine(ribbon);
}

}  // namespace engine
