/*
 * Checks 2D drawing by its pixels: a test spawns renderers, `Seen` gives the colour at a point in
 * the scene, and that colour is compared with the expected one. Many points come in pairs just
 * inside and just outside an edge, which pins down size and place. Where the picture can't tell
 * how it was made, `RasterisedCount` and `HiddenBatchCount` are read before and after a step.
 * Steps within a test build on the scene left by the earlier ones.
 */
#include "support/drawing_test.hpp"

#include "engine/assets/assets.hpp"
#include "engine/draw/camera.hpp"
#include "engine/draw/display_statistics.hpp"
#include "engine/draw/line_renderer.hpp"
#include "engine/draw/painter.hpp"
#include "engine/draw/picture.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace game {
namespace {

using namespace engine;

class Drawing : public DrawingTest {
protected:
    /// White, 2 by 1 units, above and to the right of its pivot.
    SpriteRenderer& AddFlag(Color color) {
        auto& flag = Spawn<SpriteRenderer>();
        // At 100 pixels a unit the rect spans x 0 to 2 and, since SVG's y points down, y 0 to 1
        // upwards. Its lower left corner is the SVG origin, which serves as the pivot. The view
        // box leaves a margin of 10 pixels all round.
        flag.sprite =
            Write("flag.svg",
                  R"(<svg viewBox="-10 -110 220 120"><rect y="-100" width="200" height="100" fill="#fff"/></svg>)");
        flag.color = color;
        return flag;
    }
};

TEST_F(Drawing, SpritesArePlacedByTheirPivotTintedMirroredAndSorted) {
    SpriteRenderer& red = AddFlag(kRed);
    EXPECT_EQ(Seen({1.97f, 0.97f}), kRed);
    EXPECT_EQ(Seen({2.03f, 0.5f}), kBlack);
    EXPECT_EQ(Seen({1, -0.03f}), kBlack);

    SpriteRenderer& blue = AddFlag(kBlue);
    EXPECT_EQ(Seen({1, 0.5f}), kBlue);
    // With equal offsets the flag added later lies on top, so red needs a higher offset to come
    // forward.
    red.GetObject().sortingOffset = 1;
    EXPECT_EQ(Seen({1, 0.5f}), kRed);
    // Facing left mirrors the flag instead of turning it: it now covers x from -2 to 0 but still y
    // from 0 to 1. A half turn would put it below the pivot.
    blue.GetTransform().SetRight(Vec2(-1, 0));
    EXPECT_EQ(Seen({-1, 0.5f}), kBlue);
}

TEST_F(Drawing, LinesAndOutlinedTextAreWhereTheySayTheyAre) {
    auto& line = Spawn<LineRenderer>();
    line.points = {{-2, 3, 0}, {0, 3, 0}, {0, 4, 0}};
    line.startColor = line.endColor = kRed;
    auto& label = Spawn<Label>();
    label.GetObject().Add<Canvas>(Renderer::Space::World);
    label.SetText("I");
    label.style = {.size = 3, .color = kRed, .outline = 0.2f, .outlineColor = kBlue};
    RunFrames();

    EXPECT_EQ(Seen({-1, 3}), kRed);
    EXPECT_EQ(Seen({-1, 3.1f}), kBlack);
    // The letter is centred on the origin, so its edges lie half a cap height above and below. The
    // outline of 0.2 grows outwards from there: 0.16 past the edge is still blue, 0.24 is not.
    const float top = CapHeight(label.style) / 2;
    for (const float side : {-1.0f, 1.0f}) {
        EXPECT_EQ(Seen({0, side * (top - 0.04f)}), kRed);
        EXPECT_EQ(Seen({0, side * (top + 0.16f)}), kBlue);
        EXPECT_EQ(Seen({0, side * (top + 0.24f)}), kBlack);
    }
}

/// Red ellipses, given in units.
class Ellipses final : public Renderer {
public:
    struct Ellipse {
        Vec2 center;
        Vec2 radii;
    };
    std::vector<Ellipse> ellipses;

private:
    void Draw(Painter& painter) override {
        for (const auto& [center, radii] : ellipses) painter.FillEllipse(center, radii, Color::Hex(0xff0000));
    }
};

TEST_F(Drawing, EllipsesOfAnySizeFillTheirOutlineAndShareOneRasterisedDisc) {
    auto& shapes = Spawn<Ellipses>();
    // 100 pixels a unit: from a few pixels across to more than the largest rasterised disc.
    shapes.ellipses = {{{-1.5f, 3}, {0.03f, 0.03f}}, {{-1.5f, 0}, {0.3f, 0.15f}}, {{1.2f, -2}, {1, 1}}};
    struct Case {
        Vec2 point;
        bool inside;
    };
    const auto check = [&](const std::initializer_list<Case>& cases) {
        for (const auto& [point, inside] : cases) {
            SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
            EXPECT_EQ(Seen(point), inside ? kRed : kBlack);
        }
    };
    // Beside the edges, two points test the curve. For the second ellipse, (0.25 / 0.3)² + (0.12 /
    // 0.15)² is about 1.33, so the point is outside although it lies within the bounding box.
    check({{{-1.5f, 3}, true},
           {{-1.56f, 3}, false},
           {{-1.5f, 0.12f}, true},
           {{-1.5f, 0.19f}, false},
           {{-1.77f, 0}, true},
           {{-1.83f, 0}, false},
           {{-1.75f, 0.12f}, false},
           {{2.17f, -2}, true},
           {{2.23f, -2}, false},
           {{1.2f, -2.97f}, true},
           {{1.92f, -1.28f}, false}});

    const int before = RasterisedCount();
    // The radii become 0.21 by 0.105 and 0.7, so the edges move to y = 0.105 and x = 1.9. The
    // count must stay as it was, because the disc already rasterised is scaled to the new sizes.
    for (auto& ellipse : shapes.ellipses) ellipse.radii *= 0.7f;
    check({{{-1.5f, 0.08f}, true}, {{-1.5f, 0.13f}, false}, {{1.87f, -2}, true}, {{1.93f, -2}, false}});
    EXPECT_EQ(RasterisedCount(), before);
}

TEST_F(Drawing, ArtIsRasterisedAgainOnlyWhenItsSizeHasChangedMuch) {
    AddFlag(kRed);
    // Looking once has the flag rasterised before the count is taken.
    Seen({});
    const int before = RasterisedCount();
    camera->halfHeight = 5.5f;
    Seen({});
    EXPECT_EQ(RasterisedCount(), before);
    // From 5.5 to 2 the flag appears 2.75 times as large, which is worth exactly one new
    // rasterisation.
    camera->halfHeight = 2;
    Seen({});
    EXPECT_EQ(RasterisedCount(), before + 1);
}

TEST_F(Drawing, WhatAnOpaqueFillOfTheWholeScreenCoversIsNotDrawn) {
    AddFlag(kRed);
    auto& canvas = Spawn<Canvas>();
    auto& cover = canvas.GetObject().AddChild("Cover").Add<Gradient>(kBlue, kBlue);
    RectTransform::Of(cover).SetAnchors({0, 0}, {1, 1});
    auto& front = Spawn<Canvas>();
    front.sortingOrder = 1;
    auto& spot = front.GetObject().AddChild("Spot").Add<Gradient>(kRed, kRed);
    RectTransform::Of(spot).SetAnchors({0.45f, 0.45f}, {0.55f, 0.55f});

    struct Case {
        const char* name;
        Vec2 anchorMin;
        float alpha;
        bool hides;
    };
    // The flag lies in the middle, under the cover in every case.
    for (const auto& [name, anchorMin, alpha, hides] :
         {Case{"opaque, whole screen", {0, 0}, 1, true}, Case{"see-through", {0, 0}, 0.5f, false},
          Case{"part of the screen", {0, 0.01f}, 1, false}}) {
        SCOPED_TRACE(name);
        RectTransform::Of(cover).SetAnchors(anchorMin, {1, 1});
        cover.top = cover.bottom = kBlue.WithAlpha(alpha);
        RunFrames();
        // Read after the changed cover has been drawn, so that only the drawing done for `Seen`
        // can raise it.
        const int before = HiddenBatchCount();
        const Color behind = Seen({1, 0.5f});
        EXPECT_EQ(HiddenBatchCount() > before, hides);
        // An opaque cover that leaves out a strip of the screen still shows blue here, but the
        // flag beneath it must be drawn all the same.
        EXPECT_EQ(behind == kBlue, alpha == 1);
        EXPECT_EQ(Seen({0, 0}), kRed);  // What is in front stays.
    }
}

TEST_F(Drawing, PicturesFollowTheOrientationAndAreSavedAsPng) {
    Screen::SetOrientation(Orientation::Landscape);
    const Picture picture = Picture::OfScreen();
    EXPECT_EQ(std::pair(picture.Width(), picture.Height()), std::pair(960, 540));
    picture.SavePng(DataPath() / "shot.png");
    // A PNG file begins with one non-text byte, followed by these three letters.
    EXPECT_EQ(Files::Read(DataPath() / "shot.png").substr(1, 3), "PNG");
    EXPECT_THAT(ThrownBy([&] { picture.SavePng(DataPath() / "no/shot.png"); }), testing::HasSubstr("no/shot.png"));
    EXPECT_THROW(Write("bad.svg", "<svg/>").Bounds(), AssetError);
}

}  // namespace
}  // namespace game
