/*
 * Builds backdrops out of gradient bands laid on shares of the parent's height, with pictures
 * placed by shares of their band, so that they hold in either orientation. The turning rays are
 * triangles drawn by a graphic of their own, whose angle follows the clock rather than any stored
 * state.
 */
#include "content/kit/backdrops.hpp"

#include <array>

#include "content/kit/kit.hpp"

namespace game::kit {
namespace {

/// Wedges around the centre of its rectangle. Plain triangles cost far less than a picture of that size.
class RayFan final : public engine::Graphic {
public:
    // The radius is half the rectangle's width; its height is not read. Twelve rays stand 30
    // degrees apart, each 12 wide with a soft edge of 0.5 on either side, which leaves gaps of 17.
    void Draw(engine::Painter& painter, const Context& context) const override {
        constexpr int kRays = 12;
        constexpr float kHalfWidth = 6;
        constexpr float kSoftEdge = 0.5f;
        const float radius = context.rect.Size().x / 2;
        const Color clear = context.tint.WithAlpha(0);
        for (int ray = 0; ray < kRays; ++ray) {
            const float angle = 360.0f / kRays * static_cast<float>(ray);
            const auto at = [&](float turn, float distance) { return engine::DirectionOf(angle + turn) * distance; };
            const std::array<engine::Vertex, 7> vertices{{{{}, context.tint},
                                                          {at(-kHalfWidth - kSoftEdge, radius / 2), clear},
                                                          {at(-kHalfWidth, radius / 2), context.tint},
                                                          {at(kHalfWidth, radius / 2), context.tint},
                                                          {at(kHalfWidth + kSoftEdge, radius / 2), clear},
                                                          {at(-kHalfWidth, radius), clear},
                                                          {at(kHalfWidth, radius), clear}}};
            // The first three triangles reach from the centre to half the radius: soft edge, solid
            // middle, soft edge. The next two fade the middle out to nothing at the full radius,
            // and the last two soften the sides of that outer half.
            painter.DrawTriangles(vertices, std::array{0, 1, 2, 0, 2, 3, 0, 3, 4, 2, 5, 6, 2, 6, 3, 1, 5, 2, 3, 6, 4});
        }
    }

private:
    void OnFrame() override {
        // A full turn takes 72 seconds, but with a ray every 30 degrees the picture repeats every
        // 6.
        constexpr float kDegreesASecond = 5;
        // By the clock, so that the same backdrop goes on without a jump in the next scene.
        GetTransform().SetLocalAngle(static_cast<float>(std::fmod(-kDegreesASecond * Time::RealNow(), 360)));
    }
};

/// Across the whole width, between two shares of the height.
SceneObject& Band(SceneObject& parent, std::string name, float bottom, float top, Color lower, Color upper) {
    SceneObject& band = Node(parent, std::move(name));
    RectTransform::Of(band).SetAnchors({0, bottom}, {1, top});
    band.Add<engine::Gradient>(lower, upper).blocksPointer = true;
    return band;
}

void Scatter(SceneObject& parent, const char* path, Vec2 size, std::initializer_list<Vec2> anchors) {
    for (const Vec2& anchor : anchors) PlaceCenter(Picture(parent, engine::Sprite(path), size), anchor);
}

}  // namespace

SceneObject& Meadow(SceneObject& parent, float horizon) {
    constexpr Color kEarth = Color::Hex(0xa8683c);
    SceneObject& meadow = Layer(parent, "Meadow");
    SceneObject& sky = Band(meadow, "Sky", horizon, 1, Color::Hex(0xc9ecff), Color::Hex(0x4aa8ff));
    // These anchors are shares of the sky, not of the screen: at a horizon of 0.45, a cloud at
    // 0.76 is centred 0.45 + 0.55 * 0.76, or about 0.87, of the way up.
    Scatter(sky, "art/kit/cloud.svg", {260, 130}, {{0.17f, 0.76f}, {0.86f, 0.6f}});
    Place(Picture(sky, engine::Sprite("art/kit/hills.svg"), {1940, 470}), Anchor::Bottom, {0, -4});

    SceneObject& earth = Band(meadow, "Earth", 0, horizon, kEarth, kEarth);
    Scatter(
        earth, "art/kit/pebbles.svg", {130, 70},
        {{0.1f, 0.74f}, {0.33f, 0.56f}, {0.62f, 0.76f}, {0.9f, 0.48f}, {0.16f, 0.34f}, {0.48f, 0.14f}, {0.76f, 0.24f}});
    // At 1980 the strip overhangs a landscape canvas of 1920 by 30 on each side, which keeps the
    // ends of its outline out of sight.
    engine::Image& grass = Place(Panel(earth, {1980, 62}, palette::Leaf), Anchor::Top);
    if (grass.box) grass.box->radius = 0;
    return meadow;
}

SceneObject& Sunburst(SceneObject& parent, Vec2 center) {
    SceneObject& sunburst = Band(parent, "Sunburst", 0, 1, Color::Hex(0x3b2f8f), palette::Grape);
    PlaceCenter(Rays(sunburst, 1150, palette::White.WithAlpha(0.08f)), center);
    return sunburst;
}

SceneObject& Rays(SceneObject& parent, float radius, Color color) {
    // Twice the radius, since Draw takes half the width as its radius.
    auto& fan = Node(parent, "Rays", Vec2(2 * radius)).Add<RayFan>();
    fan.color = color;
    return fan.GetObject();
}

}  // namespace game::kit
