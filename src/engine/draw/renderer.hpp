#pragma once

#include "engine/draw/painter.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// A component that draws. Lower orders lie behind; among equal ones, the older.
class Renderer : public Component {
public:
    /// The world is seen through the camera. The screen lies over all of it, and its units are pixels.
    enum class Space { World, Screen };

    explicit Renderer(Space space = Space::World);
    ~Renderer() override;

    /// The sorting offsets of its object and of the parents are added to this.
    int sortingOrder = 0;

    static void DrawAll(Painter& painter);

private:
    /// May be skipped in any frame, so it must not change the game.
    virtual void Draw(Painter& painter) = 0;

    int TotalOrder() const;

    Space m_space;
};

}  // namespace engine
