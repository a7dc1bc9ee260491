/*
 * Builds the room that fighter tests run in, closed on four sides, and lets a test spawn a fighter
 * and steer it frame by frame.
 */
#include "support/fighter_test.hpp"

#include "content/content.hpp"
#include "content/palette.hpp"
#include "core/util/libraries.hpp"
#include "engine/draw/camera.hpp"
#include "engine/physics/collider.hpp"

namespace game {

void FighterTest::BeforeStart() {
    RegisterContent();
}

void FighterTest::SetUp() {
    EngineTest::SetUp();
    constexpr float kWall = 10;
    // The room is 160 x 80. For side -1 the first block is centred at y = (80 - 90) / 2 = -5 and
    // is 10 high, so its top is the floor at 0; the ceiling spans 80 to 90. The side walls are
    // centred at x = -85 and 85, with inner faces at -80 and 80.
    for (const float side : {-1.0f, 1.0f}) {
        AddBlock({0, (kRoom.y + side * (kRoom.y + kWall)) / 2}, {kRoom.x + 2 * kWall, kWall});
        AddBlock({side * (kRoom.x + kWall) / 2, kRoom.y / 2}, {kWall, kRoom.y});
    }
    auto& camera = SceneObject::Create("Camera").Add<engine::Camera>();
    camera.GetTransform().SetPosition(Vec2(0, 16));
    camera.halfHeight = 20;
    camera.background = palette::Cream;
}

Sparrer FighterTest::SpawnFighter(float x, const std::string& weaponId) {
    Sparrer fighter = Sparrer::Spawn({x, 0.1f}, weaponId);
    RunFrames();
    return fighter;
}

SceneObject& FighterTest::AddBlock(Vec2 center, Vec2 size) {
    return SceneObject::Create("Block", nullptr, [&](SceneObject& block) {
        block.layer = LayerLibrary::Environment();
        block.tag = TagLibrary::Environment;
        block.transform.SetPosition(center);
        block.Add<engine::Collider>(engine::Shape::Box(size));
    });
}

void FighterTest::Steer(const Sparrer& fighter, Vec2 stick, double seconds, const std::function<void()>& eachFrame) {
    for (long frame = std::lround(seconds * 60); frame > 0; --frame) {
        // Set again before every frame, ahead of `eachFrame`, so the callback runs with the stick
        // already held.
        fighter.controller->Move(stick);
        if (eachFrame) eachFrame();
        RunFrames();
    }
}

float FighterTest::Tilt(const Sparrer& fighter) {
    return std::abs(fighter.parts->BodyPart().GetTransform().Angle());
}

}  // namespace game
