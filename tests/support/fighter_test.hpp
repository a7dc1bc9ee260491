#pragma once

#include "content/fighter/sparrer.hpp"
#include "support/engine_test.hpp"

namespace game {

/// The game's content in an empty room whose floor is at y = 0, with a camera for pictures.
class FighterTest : public EngineTest {
protected:
    static constexpr Vec2 kRoom{160, 80};

    void SetUp() override;
    void BeforeStart() override;

    /// A fighter that has had its first run.
    Sparrer SpawnFighter(float x = 0, const std::string& weaponId = "sword");
    /// A solid piece of environment.
    static SceneObject& AddBlock(Vec2 center, Vec2 size);

    /// Holds the stick there, calling `eachFrame` before each frame.
    void Steer(const Sparrer& fighter, Vec2 stick, double seconds, const std::function<void()>& eachFrame = {});
    /// Degrees between the torso and the vertical.
    static float Tilt(const Sparrer& fighter);
};

}  // namespace game
