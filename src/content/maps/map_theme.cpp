/*
 * Reads a map's theme from its JSON file and sets up the scenery behind and over the fight: a
 * backdrop with its layers and, if the file has it, weather. AddScenery returns the terrain's
 * style and friction, which AddMapPieces and AddWalls take, so it has to run before them.
 */
#include "content/maps/map_theme.hpp"

#include "battle/maps/backdrop.hpp"
#include "content/palette.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/json_values.hpp"
#include "engine/effects/particle_system.hpp"

namespace game {
namespace {

using nlohmann::json;

/// A curve through the points that is level at each of them.
std::vector<Vec2> Rounded(const std::vector<Vec2>& points) {
    constexpr int kSteps = 12;
    // Needs at least one point, as at(0) throws on an empty list. A single point comes back as it
    // is.
    std::vector<Vec2> curve{points.at(0)};
    for (std::size_t index = 1; index < points.size(); ++index) {
        // Starts at 1, because the stretch before has already added the point at 0.
        for (int step = 1; step <= kSteps; ++step) {
            const float along = static_cast<float>(step) / kSteps;
            // x moves evenly while y follows smoothstep, whose slope is 0 at both ends. From (0,
            // 0) to (12, 8), step 3 is a quarter of the way and gives (3, 1.25).
            curve.push_back(
                glm::mix(points[index - 1], points[index], Vec2(along, glm::smoothstep(0.0f, 1.0f, along))));
        }
    }
    return curve;
}

Backdrop::Layer ReadLayer(const json& entry) {
    // The distance is required, and the other values have defaults.
    Backdrop::Layer layer{.distance = entry.at("distance"),
                          .period = entry.value("period", 100.0f),
                          .drift = entry.value("drift", 0.0f),
                          .color = entry.value("color", Color()),
                          .ridge = entry.value("ridge", std::vector<Vec2>())};
    if (entry.value("round", false)) layer.ridge = Rounded(layer.ridge);
    for (const json& prop : entry.value("props", json::array())) {
        layer.props.push_back({MapSprite(prop.at(0)), {prop.at(1).get<float>(), prop.at(2).get<float>()}, prop.at(3)});
    }
    return layer;
}

void AddWeather(SceneObject& root, const json& entry) {
    const Vec2 velocity = entry.at("velocity");
    auto& flakes = root.AddChild("Weather", {0, 25}).Add<engine::ParticleSystem>();
    flakes.sortingOrder = MapOrder::Weather;
    flakes.playOnEnable = flakes.loop = true;
    flakes.rate = entry.at("rate");
    flakes.area = {90, 60};
    flakes.direction = engine::AngleOf(velocity);
    flakes.spread = 40;
    // The given velocity is the upper limit: (3, -4) gives speeds from 3 to 5.
    flakes.startSpeed = {glm::length(velocity) * 0.6f, glm::length(velocity)};
    flakes.startLifetime = {3, 5};
    flakes.startSize = {0.25f, 0.5f};
    flakes.startColor = entry.at("color");
    // Flakes fade in and out, so that none pops up or vanishes in plain view.
    flakes.alphaOverLife = {0, 1, 1, 0};
}

}  // namespace

MapTheme AddScenery(SceneObject& root, const std::string& themePath) {
    MapTheme theme{};
    // The callback fills in `theme`, so it has to have run before the return below.
    engine::Assets::ReadJson(themePath, [&](const json& file) {
        auto& backdrop = root.AddChild("Backdrop").Add<Backdrop>();
        backdrop.sortingOrder = MapOrder::Backdrop;
        backdrop.horizon = file.at("horizon");
        backdrop.zenith = file.at("zenith");
        backdrop.underground = file.at("underground");
        for (const json& layer : file.at("layers")) backdrop.layers.push_back(ReadLayer(layer));
        if (file.contains("weather")) AddWeather(root, file["weather"]);
        // The colours are required. Masonry is off and friction is 0.4 unless the file says
        // otherwise.
        theme = {{palette::Ink, file.at("soil"), file.at("speck"), file.at("turf"), file.value("masonry", false)},
                 file.value("friction", 0.4f)};
    });
    return theme;
}

// Map and theme files name a picture without folder or ending: "saw" is art/maps/saw.svg.
engine::Sprite MapSprite(const std::string& name) {
    return engine::Sprite("art/maps/" + name + ".svg");
}

}  // namespace game
