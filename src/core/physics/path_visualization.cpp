/*
 * Each frame, both components store their object's position and launch velocity in the simulator,
 * then recompute and redraw the path. The 2D one also launches a ball on a press, from those same
 * stored values.
 */
#include "core/physics/path_visualization.hpp"

#include "engine/input/input.hpp"
#include "engine/physics/body.hpp"

namespace game {

void VisualizationPhysic2DWithDistance::OnFrame() {
    ShowPathAlong(axisType == AxisType::Up ? GetTransform().Up() : GetTransform().Right());
    if (!State<engine::Input>().PointerWentDown()) return;
    auto& ball = ballTemplate.Instantiate<engine::Body>(nullptr, [this](SceneObject& root) {
        root.SetActive(true);
        root.transform.SetPosition(m_simulator.startPos);
    });
    // An impulse changes velocity by impulse / mass, so only a mass of 1 gives the ball the drawn
    // start velocity.
    ball.AddForce(m_simulator.startVelocity, engine::ForceMode::Impulse);
}

void VisualizationPhysic3DWithDistance::OnFrame() {
    const engine::Transform& transform = GetTransform();
    ShowPathAlong(axisType == AxisType::Up      ? transform.Up()
                  : axisType == AxisType::Right ? transform.Right()
                                                : transform.Forward());
}

}  // namespace game
