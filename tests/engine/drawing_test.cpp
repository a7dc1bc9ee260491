#include <fstream>

#include "engine/assets/assets.hpp"
#include "engine/draw/camera.hpp"
#include "engine/draw/display_statistics.hpp"
#include "engine/draw/label.hpp"
#include "engine/draw/line_renderer.hpp"
#include "engine/draw/picture.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/screen.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

using namespace engine;

constexpr Color kBlack = Color::Hex(0);
constexpr Color kRed = Color::Hex(0xff0000);
constexpr Color kBlue = Color::Hex(0x0000ff);

/// The camera shows 100 pixels a unit, around the origin.
class Drawing : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera = Spawn<Camera>();
        camera->halfHeight = 4.8f;
        camera->background = kBlack;
    }

    Sprite Write(const std::string& name, const std::string& content) {
        std::ofstream(DataPath() / name) << content;
        return Sprite(DataPath() / name);
    }

    /// White, 2 by 1 units, above and to the right of its pivot.
    SpriteRenderer& AddFlag(Color color) {
        auto& flag = Spawn<SpriteRenderer>();
        flag.sprite =
            Write("flag.svg",
                  R"(<svg viewBox="-10 -110 220 120"><rect y="-100" width="200" height="100" fill="#fff"/></svg>)");
        flag.color = color;
        return flag;
    }

    Color Seen(Vec2 world) {
        const Picture picture = Picture::OfScreen();
        const glm::ivec2 pixel = camera->WorldToScreen().Point(world);
        return picture.At(pixel.x, picture.Height() - 1 - pixel.y);
    }

    Ref<Camera> camera;
};

TEST_F(Drawing, SpritesArePlacedByTheirPivotTintedMirroredAndSorted) {
    SpriteRenderer& red = AddFlag(kRed);
    EXPECT_EQ(Seen({1.97f, 0.97f}), kRed);
    EXPECT_EQ(Seen({2.03f, 0.5f}), kBlack);
    EXPECT_EQ(Seen({1, -0.03f}), kBlack);

    SpriteRenderer& blue = AddFlag(kBlue);
    EXPECT_EQ(Seen({1, 0.5f}), kBlue);
    red.GetObject().sortingOffset = 1;
    EXPECT_EQ(Seen({1, 0.5f}), kRed);
    blue.GetTransform().SetRight(Vec2(-1, 0));
    EXPECT_EQ(Seen({-1, 0.5f}), kBlue);
}

TEST_F(Drawing, LinesAndOutlinedTextAreWhereTheySayTheyAre) {
    auto& line = Spawn<LineRenderer>();
    line.points = {{-2, 3, 0}, {0, 3, 0}, {0, 4, 0}};
    line.startColor = line.endColor = kRed;
    auto& label = Spawn<Label>();
    label.SetText("I");
    label.style = {.size = 3, .color = kRed, .outline = 0.2f, .outlineColor = kBlue};
    RunFrames();

    EXPECT_EQ(Seen({-1, 3}), kRed);
    EXPECT_EQ(Seen({-1, 3.1f}), kBlack);
    const float top = CapHeight(label.style) / 2;
    for (const float side : {-1.0f, 1.0f}) {
        EXPECT_EQ(Seen({0, side * (top - 0.04f)}), kRed);
        EXPECT_EQ(Seen({0, side * (top + 0.16f)}), kBlue);
        EXPECT_EQ(Seen({0, side * (top + 0.24f)}), kBlack);
    }
}

TEST_F(Drawing, ArtIsRasterisedAgainOnlyWhenItsSizeHasChangedMuch) {
    AddFlag(kRed);
    Seen({});
    const int before = RasterisedCount();
    camera->halfHeight = 5.5f;
    Seen({});
    EXPECT_EQ(RasterisedCount(), before);
    camera->halfHeight = 2;
    Seen({});
    EXPECT_EQ(RasterisedCount(), before + 1);
}

TEST_F(Drawing, PicturesFollowTheOrientationAndAreSavedAsPng) {
    Screen::SetOrientation(Orientation::Landscape);
    const Picture picture = Picture::OfScreen();
    EXPECT_EQ(std::pair(picture.Width(), picture.Height()), std::pair(960, 540));
    picture.SavePng(DataPath() / "shot.png");
    EXPECT_EQ(Files::Read(DataPath() / "shot.png").substr(1, 3), "PNG");
    EXPECT_THAT(ThrownBy([&] { picture.SavePng(DataPath() / "no/shot.png"); }), testing::HasSubstr("no/shot.png"));
    EXPECT_THROW(Write("bad.svg", "<svg/>").Bounds(), AssetError);
}

}  // namespace
}  // namespace game
