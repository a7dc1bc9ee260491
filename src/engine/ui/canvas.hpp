#pragma once

#include <vector>

#include "engine/draw/renderer.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

class Camera;

/// Draws the graphics on its object and below it, parents first and siblings in order.
///
/// A screen canvas sets its own rectangle and transform to cover the screen. One inside another keeps the rectangle it
/// is given, and only has a sorting order of its own. A world canvas is seen through the camera and takes no presses.
/// Among screen canvases of one sorting order, the one enabled last is in front.
class Canvas final : public Renderer {
public:
    explicit Canvas(Space space = Space::Screen) : Renderer(space) {}

    /// What a world canvas is seen through, if not the main camera.
    Ref<Camera> camera;

    /// The enabled screen canvases, the one in front first.
    static std::vector<Canvas*> FrontToBack();
    /// Whether a child is shown by the same canvas as its parent.
    static bool Continues(const SceneObject& child);
    /// Rasterises the art and text on the object and below it, shown or hidden, as its screen canvas would draw them,
    /// so that showing them costs no rasterising. Nothing is drawn, and nothing done before the first frame is drawn.
    static void Rehearse(const SceneObject& root);

    /// The canvas is scaled so that this many of its units just fit on the screen.
    Vec2 ReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vec2 resolution);

private:
    friend class LayoutQueue;

    void OnEnable() override;
    void Draw(Painter& painter) override;

    const Canvas& Outermost() const;
    float PixelsPerUnit() const;
    void FitScreen();

    Vec2 m_referenceResolution{1080, 1920};
};

/// Fades all that is on its object and below it, or keeps presses from it.
class AlphaGroup final : public Component {
public:
    float alpha = 1;            ///< At 0 its controls don't answer either.
    bool interactable = true;   ///< If not, its controls don't answer, but still cover what is behind them.
    bool blocksPointer = true;  ///< If not, presses go through it.

    /// Of the group on that very object, or 1.
    static float AlphaOf(const SceneObject& object);
};

/// What is below its object is neither seen nor pressed outside the object's rectangle.
class Clip final : public Component {
public:
    static bool IsOn(const SceneObject& object);
    /// Whether the object has a clip that this point of the screen is outside of.
    static bool Hides(const SceneObject& object, Vec2 point);
};

}  // namespace engine
