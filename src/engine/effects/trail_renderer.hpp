#pragma once

#include <deque>

#include "engine/draw/renderer.hpp"

namespace engine {

/// A ribbon along the way that its object has come, which narrows and fades with age.
class TrailRenderer final : public Renderer {
public:
    /// When it is switched off, what has been laid fades as usual.
    bool emitting = true;
    float time = 0.3f;  ///< Seconds that a point of the ribbon lasts.
    float startWidth = 1;
    float endWidth = 0;
    Color startColor;
    Color endColor = Color().WithAlpha(0);
    float minVertexDistance = 0.1f;

    void Clear();
    /// Those on the object and below it, which would otherwise draw the jump of a teleport.
    static void ClearAll(const SceneObject& object);

private:
    struct Point {
        Vec2 position;
        double laid;
        bool startsRibbon;
    };

    void OnDisable() override { Clear(); }
    void OnAfterFrame() override;
    void Draw(Painter& painter) override;

    std::deque<Point> m_points;  ///< The oldest first.
    bool m_wasEmitting = false;
};

}  // namespace engine
