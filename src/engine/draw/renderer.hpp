#pragma once

#include <vector>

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

    Space GetSpace() const { return m_space; }

    static void DrawAll(Painter& painter);

protected:
    /// The enabled ones, from back to front.
    static std::vector<Renderer*> InDrawingOrder();
    /// Puts it in front of the others of its order.
    void MakeYoungest();

private:
    /// May be skipped in any frame, so it must not change the game.
    virtual void Draw(Painter& painter) = 0;

    int TotalOrder() const;

    Space m_space;
};

}  // namespace engine
