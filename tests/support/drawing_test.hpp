/*
 * Sets up a camera of known scale on top of the engine fixture, so that a test can draw something
 * and ask for the colour at a world position.
 */
#pragma once

#include <fstream>

#include "engine/draw/camera.hpp"
#include "engine/draw/picture.hpp"
#include "engine/draw/sprite.hpp"
#include "support/engine_test.hpp"

namespace game {

/// For tests that look at pixels. The camera shows 100 of them a unit, around the origin, on black.
class DrawingTest : public EngineTest {
protected:
    static constexpr Color kBlack = Color::Hex(0);
    static constexpr Color kRed = Color::Hex(0xff0000);
    static constexpr Color kBlue = Color::Hex(0x0000ff);

    void SetUp() override {
        EngineTest::SetUp();
        camera = Spawn<engine::Camera>();
        // The view is 9.6 units high, which at 100 pixels each is 960 pixels.
        camera->halfHeight = 4.8f;
        camera->background = kBlack;
    }

    engine::Sprite Write(const std::string& name, const std::string& content) {
        std::ofstream(DataPath() / name) << content;
        return engine::Sprite(DataPath() / name);
    }

    Color Seen(Vec2 world) {
        const engine::Picture picture = engine::Picture::OfScreen();
        const glm::ivec2 pixel = camera->WorldToScreen().Point(world);
        // Screen y counts up from the bottom and picture rows count down from the top, so y = 0 is
        // the last row.
        return picture.At(pixel.x, picture.Height() - 1 - pixel.y);
    }

    Ref<engine::Camera> camera;
};

}  // namespace game
