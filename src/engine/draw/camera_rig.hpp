#pragma once

#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// An area that a CameraRig never looks beyond. The one enabled last counts.
class CameraBounds final : public Component {
public:
    Rect area;  ///< In the world.

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Lets the CameraRig on its object zoom out until all targets fit.
class CameraZoomToFit final : public Component {
public:
    float maxZoomOutAmount = 4;  ///< Times the rig's own size.
    Vec2 margin{8, 8};           ///< World units of room around the targets.
    float zoomOutTime = 0.2f;    ///< Seconds in which about two thirds of a change is made.
    float zoomInTime = 1.2f;
};

/// Steers the Camera on its object after a group of targets.
class CameraRig final : public Component {
public:
    float halfShortSide = 14;  ///< World units seen when it is not zoomed out.
    float followTime = 0.25f;  ///< Seconds in which about two thirds of a move is made.
    /// However fast the targets are, smoothing never lets one come closer than this to the screen's edge.
    float leastMargin = 3;
    /// The part of the screen, in 0..1, in which the targets are framed.
    Rect portraitWindow{{0, 0}, {1, 1}};
    Rect landscapeWindow{{0, 0}, {1, 1}};

    /// An influence below 1 lets the target pull less along that axis. It grows from nothing in `duration` seconds.
    void AddCameraTarget(SceneObject& target, float influenceH = 1, float influenceV = 1, float duration = 0,
                         Vec2 offset = {});

private:
    struct Target {
        Ref<SceneObject> object;
        Vec2 influence;
        float duration;
        Vec2 offset;
        double added;
    };

    void OnAfterFrame() override;

    Rect TargetBox() const;
    Rect Window() const;
    void Zoom(const Rect& box, float seconds);
    void Follow(const Rect& box, float seconds);

    std::vector<Target> m_targets;
    Vec2 m_center;
    Vec2 m_size;
    bool m_hasFramed = false;
};

}  // namespace engine
