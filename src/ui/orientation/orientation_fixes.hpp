#pragma once

#include <optional>
#include <vector>

#include "core/prelude.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/canvas.hpp"

namespace game {

/// Base of the components that lay something out anew whenever the screen's shape changes, and at their first run.
class FixWithScreenOrientation : public Component {
protected:
    virtual void Apply(bool portrait) = 0;

private:
    void OnFrame() override;

    std::optional<engine::Orientation> m_screenOrientation;
};

/// Gives a canvas the reference resolution, and the objects, of the screen's shape.
class FixCanvasWithScreenOrientation final : public FixWithScreenOrientation {
public:
    Ref<engine::Canvas> canvasScaler;
    Vec2 referenceResolutionPortrait{1080, 1920};
    Vec2 referenceResolutionLandscape{1920, 1080};
    std::vector<Ref<SceneObject>> listOfPortrait;
    std::vector<Ref<SceneObject>> listOfLandscape;

private:
    void Apply(bool portrait) override;
};

/// Scales its object for the screen's shape.
class FixLocalScaleWithScreenOrientation final : public FixWithScreenOrientation {
public:
    float scaleWhenPortrait = 1;
    float scaleWhenLandscape = 0.56f;

private:
    void Apply(bool portrait) override;
};

/// Swaps two sets of objects when SwitchOrientationScreen turns the screen.
class SwitchSceneObjectWhenScreenOrientationChanged final : public Component {
public:
    std::vector<Ref<SceneObject>> listActiveForPortrait;
    std::vector<Ref<SceneObject>> listActiveForLandscape;

private:
    void OnCreate() override;
    void OnOrientationChanged(engine::Orientation orientation);
};

}  // namespace game
