/*
 * Builds the solid, deadly and loose pieces of a map from the lists in its JSON entry.
 * AddMapPieces gathers the outlines of grounds and platforms and the shapes of grates, and
 * AddTerrain makes one object of them, so the grates have to be read before it runs. Spikes, lava
 * and saws go through AddHazard, which makes the deadly trigger and, for an entry with a reach,
 * the parts that move it. AddWalls uses the same terrain code for its rectangles.
 */
#include "content/maps/map_pieces.hpp"

#include "battle/maps/hazard_cycle.hpp"
#include "content/palette.hpp"
#include "core/components/rotator.hpp"
#include "core/util/libraries.hpp"
#include "engine/assets/json_values.hpp"
#include "engine/draw/line_renderer.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/joints.hpp"
#include "engine/physics/physics.hpp"
#include "engine/tween/tween.hpp"
#include "ragdoll/damage/collision_kill_character.hpp"

namespace game {
namespace {

using engine::Body;
using engine::Collider;
using engine::Rect;
using engine::Shape;
using nlohmann::json;
using Outline = TerrainRenderer::Piece;

/// Below anything that a camera sees.
constexpr float kBedrock = -70;

// For what has a collider. Mere pictures go through AddPicture and get no tag.
SceneObject& AddPiece(SceneObject& parent, std::string name, Vec2 position = {}) {
    SceneObject& piece = parent.AddChild(std::move(name), position);
    piece.tag = TagLibrary::Environment;
    return piece;
}

// The name serves twice: for the object and, through MapSprite, for the picture's file.
SceneObject& AddPicture(SceneObject& parent, const std::string& name, Vec2 position, int order, float scale = 1) {
    SceneObject& picture = parent.AddChild(name, position);
    picture.transform.SetLocalScale(scale);
    picture.Add<engine::SpriteRenderer>(MapSprite(name), order);
    return picture;
}

void AddLine(SceneObject& parent, Vec2 from, Vec2 to, float width, Color color, int order) {
    auto& line = parent.Add<engine::LineRenderer>();
    // The points are in the parent's own space, so a line on a hazard moves and turns with it.
    line.useWorldSpace = false;
    line.sortingOrder = order;
    line.points = {Vec3(from, 0), Vec3(to, 0)};
    line.startWidth = line.endWidth = width;
    line.startColor = line.endColor = color;
}

// Counter-clockwise from the lower left, the same winding as in Ground and Platform.
Outline Corners(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// From [left, right, top], or for a slope [left, right, top at the left, top at the right].
Outline Ground(const json& entry) {
    const float left = entry.at(0);
    const float right = entry.at(1);
    // The last value is the top at the right and the third the top at the left. With three values
    // they are the same one: [0, 20, 5] is level at 5, while [0, 20, 5, 8] rises from 5 to 8.
    return {{left, kBedrock}, {right, kBedrock}, {right, entry.back().get<float>()}, {left, entry.at(2).get<float>()}};
}

/// From [left, right, top]. Its underside is bevelled, so that a jump glances off it.
Outline Platform(const json& entry) {
    const float left = entry.at(0);
    const float right = entry.at(1);
    const float top = entry.at(2);
    // For [0, 10, 5] the sides end at 3.6 and the flat underside runs from 0.9 to 9.1 at a height
    // of 2.7. A platform has to be wider than 1.8, or its two lower corners would meet or cross.
    return {{left, top},         {left, top - 1.4f}, {left + 0.9f, top - 2.3f}, {right - 0.9f, top - 2.3f},
            {right, top - 1.4f}, {right, top}};
}

/// All in one collider, along with `shape`, because a body part that leaves one collider counts as off the ground.
void AddTerrain(SceneObject& parent, std::vector<Outline> outlines, const MapTheme& theme, int order,
                Shape shape = {}) {
    if (outlines.empty()) return;
    // Has to come before the outlines are moved into the renderer below.
    for (const Outline& outline : outlines) shape = shape + Shape::Polygon(outline);
    SceneObject& terrain = AddPiece(parent, "Terrain");
    terrain.Add<Collider>(shape).friction = theme.friction;
    auto& renderer = terrain.Add<TerrainRenderer>();
    renderer.sortingOrder = order;
    renderer.style = theme.terrain;
    // The renderer gets the outlines alone, since the grates in the shape have pictures of their
    // own.
    renderer.pieces = std::move(outlines);
}

/// Where a hazard will stay once it has come out, so that the computer sees it coming while it still waits.
void AddLair(SceneObject& parent, const SceneObject& hazard, Vec2 reach, Shape shape) {
    // A hazard at (10, -3) with a reach of (0, 4) has its lair at (10, 1). This counts on the
    // hazard still being at its resting place.
    SceneObject& lair = parent.AddChild(hazard.name + " Lair", hazard.transform.Position2D() + reach);
    lair.transform.SetAngle(hazard.transform.Angle());
    lair.layer = LayerLibrary::HazardLair();
    // Takes the lair's layer out of collisions with all 32 layers, its own among them, so that a
    // lair marks a place and touches nothing. The setting belongs to the layer and not to one
    // lair.
    for (unsigned layer = 0; layer < 32; ++layer) {
        engine::Physics::IgnoreLayerCollision(lair.layer, static_cast<engine::Layer>(layer));
    }
    lair.Add<Collider>(std::move(shape)).isTrigger = true;
}

/// A trigger, so that a weapon may touch it without killing its owner.
SceneObject& AddHazard(SceneObject& parent, const std::string& name, const json& entry, Shape shape) {
    // An entry must have "at", or the lookup throws. The angle is 0 if it is left out.
    SceneObject& hazard = AddPiece(parent, name, entry.at("at"));
    hazard.transform.SetAngle(entry.value("angle", 0.0f));
    // Copied, because the lair further down takes the shape over.
    auto& collider = hazard.Add<Collider>(shape);
    collider.isTrigger = true;
    hazard.Add<CollisionKillCharacter>();
    // Without a reach the hazard stays where it is, and needs no lair, body or cycle.
    if (!entry.contains("reach")) return hazard;
    AddLair(parent, hazard, entry["reach"].get<Vec2>(), std::move(shape));

    auto& cycle = hazard.Add<HazardCycle>();
    cycle.collider = collider;
    cycle.body = hazard.Add<Body>();
    // Kinematic, so that neither gravity nor a hit pushes it off its path.
    cycle.body->type = engine::BodyType::Kinematic;
    cycle.reach = entry["reach"].get<Vec2>();
    // Times that the entry leaves out keep the defaults of HazardCycle.
    cycle.wait = entry.value("wait", cycle.wait);
    cycle.travel = entry.value("travel", cycle.travel);
    cycle.stay = entry.value("stay", cycle.stay);
    cycle.sfxWarning.clip = "maps/warning";
    cycle.sfxStrike.clip = "maps/" + name;
    return hazard;
}

void AddSpikes(SceneObject& parent, const json& entry) {
    constexpr float kSpacing = 1.5f;
    const int count = entry.at("count");
    const float length = kSpacing * static_cast<float>(count);
    // The deadly box ends 0.4 short of the row at each side, so that a brush past the outermost
    // spike doesn't kill. Four spikes make a row of 6 and a box of 5.2.
    SceneObject& row = AddHazard(parent, "spikes", entry, Shape::Box({length - 0.8f, 1.7f}, {0, 0.85f}));
    for (int index = 0; index < count; ++index) {
        // Centres the row on the hazard: four spikes stand at -2.25, -0.75, 0.75 and 2.25.
        AddPicture(row, "spike", {kSpacing * (static_cast<float>(index) + 0.5f) - length / 2, 0}, MapOrder::Hazard);
    }
}

void AddLava(SceneObject& parent, const json& entry) {
    constexpr Color kGlow = Color::Hex(0xff7a1f);
    constexpr float kDepth = 24;
    constexpr float kCrestSpacing = 1.5f;
    const float width = entry.at("width");
    // The hazard's position is the middle of the surface, and the box hangs down from there. It is
    // 0.3 narrower than the pool at each side.
    SceneObject& lava = AddHazard(parent, "lava", entry, Shape::Box({width - 0.6f, kDepth}, {0, -kDepth / 2}));
    // Three upright lines over each other make the ink edge, the red body and the glow within. For
    // a width of 12 they are 12.4, 12 and 10.4 wide, which shows 0.2 of ink and 0.8 of red at each
    // side.
    AddLine(lava, {0, -0.5f}, {0, -kDepth}, width + 0.4f, palette::Ink, MapOrder::Hazard);
    AddLine(lava, {0, -0.5f}, {0, -kDepth}, width, Color::Hex(0xf0432c), MapOrder::Hazard);
    AddLine(lava, {0, -0.5f}, {0, -kDepth}, width - 1.6f, kGlow, MapOrder::Hazard);
    // The count is rounded and the crests then share the real width evenly, so they reach both
    // edges: a width of 10 gets 7 crests, about 1.43 apart.
    const int crests = static_cast<int>(std::round(width / kCrestSpacing));
    for (int index = 0; index < crests; ++index) {
        const float x = width * ((static_cast<float>(index) + 0.5f) / static_cast<float>(crests) - 0.5f);
        SceneObject& crest = AddPicture(lava, "lava_crest", {x, -0.5f}, MapOrder::Hazard);
        // Neighbours swell at different speeds, so that the surface doesn't pulse as one.
        engine::Tween::Scale(crest, 1.3f, index % 2 == 0 ? 0.45f : 0.6f).SetLoops(-1, engine::LoopType::Yoyo);
    }

    auto& bubbles = lava.AddChild("Bubbles").Add<engine::ParticleSystem>();
    bubbles.sortingOrder = MapOrder::Hazard;
    bubbles.playOnEnable = bubbles.loop = true;
    // Grows with the width, so that wide and narrow pools bubble equally densely.
    bubbles.rate = width * 1.5f;
    bubbles.area = {width - 1, 0};
    bubbles.spread = 20;
    bubbles.startSpeed = {2, 8};
    bubbles.acceleration = {0, -6};
    bubbles.startLifetime = {0.7f, 1.3f};
    bubbles.startSize = {0.4f, 1};
    bubbles.palette = {palette::Sun, kGlow};
    bubbles.sizeOverLife = {1, 0.8f, 0};
    bubbles.alphaOverLife = {1};
}

void AddSaw(SceneObject& parent, const json& entry) {
    const float radius = entry.at("radius");
    // The deadly circle is smaller than the picture: a radius of 3 kills within 2.7.
    SceneObject& saw = AddHazard(parent, "saw", entry, Shape::Circle(radius * 0.9f));
    // Scales the picture so that its right edge lies at the radius.
    const float scale = radius / MapSprite("saw").Bounds().max.x;
    // Just the picture spins. The circle is the same at any angle, and the hazard's own transform
    // is left to its cycle.
    AddPicture(saw, "saw", {}, MapOrder::Hazard, scale).Add<Rotator>().rotationSpeed = {0, 0, -420};
    const Vec2 home = entry["at"];
    // Drawn on the parent, so that the track stays in place while the saw travels along it.
    AddLine(parent, home, home + entry.value("reach", Vec2()), 0.5f, palette::Ink.WithAlpha(0.5f), MapOrder::Decor);
}

/// From [left, right, top]. It can be stood on, and lava passes through it. Returns its shape.
Shape AddGrate(SceneObject& parent, const json& entry) {
    const Vec2 size = MapSprite("grate").Bounds().Size();
    const float left = entry.at(0);
    const float width = entry.at(1).get<float>() - left;
    const float top = entry.at(2);
    // The pictures come in whole numbers while the collider keeps the exact width, so the two
    // match if the width is a multiple of the picture's.
    for (int index = 0; index < static_cast<int>(std::round(width / size.x)); ++index) {
        AddPicture(parent, "grate", {left + size.x * static_cast<float>(index), top}, MapOrder::Wall);
    }
    // Thicker than it looks, or a hard landing would push a foot through.
    constexpr float kThickness = 4;
    return Shape::Box({width, kThickness}, {left + width / 2, top - kThickness / 2});
}

void AddCrate(SceneObject& parent, Vec2 position) {
    SceneObject& crate = AddPiece(parent, "Crate", position);
    crate.Add<Body>().mass = 0.8f;
    crate.Add<Collider>(Shape::Box({3, 3}));
    crate.Add<engine::SpriteRenderer>(MapSprite("crate"), MapOrder::Loose);
}

/// From [left, right, top].
void AddBridge(SceneObject& parent, const json& entry) {
    constexpr Vec2 kPlank{2, 0.9f};
    constexpr float kSag = 0.5f;
    const float left = entry.at(0);
    const float right = entry.at(1);
    const float top = entry.at(2);
    // Rounded to whole planks, whose spacing then adapts: a bridge of 20 has 10 planks at 2, one
    // of 21 has 11 at about 1.91.
    const int count = static_cast<int>(std::round((right - left) / kPlank.x));
    // The point where two planks meet, or an end of the bridge for 0 and `count`. The sag is a
    // parabola, 0 at the ends and 0.5 in the middle: [0, 20, 5] has knots at (0, 4.55) and (10,
    // 4.05). Half a plank's thickness is taken off, so that the upper side is at `top` where the
    // bridge begins.
    const auto knot = [&](int index) {
        const float along = static_cast<float>(index) / static_cast<float>(count);
        return Vec2(glm::mix(left, right, along), top - kPlank.y / 2 - 4 * kSag * along * (1 - along));
    };

    // Empty for the first plank, whose hinge therefore names no other body. Neither does the extra
    // hinge at the far end, and these two hold the bridge up.
    Ref<Body> previous;
    for (int index = 0; index < count; ++index) {
        const Vec2 span = knot(index + 1) - knot(index);
        SceneObject& plank = AddPiece(parent, "Plank", knot(index) + span / 2.0f);
        plank.transform.SetAngle(engine::AngleOf(span));
        auto& body = plank.Add<Body>();
        // Heavy and sluggish, or the hinges stretch under a fighter.
        body.mass = 3;
        body.inertia = 6;
        body.linearDrag = body.angularDrag = 1;
        plank.Add<Collider>(Shape::Box(kPlank));
        plank.Add<engine::SpriteRenderer>(MapSprite("plank"), MapOrder::Loose);
        auto& hinge = plank.Add<engine::HingeJoint>();
        // In the plank's own space this is its left knot, where the plank before it ends.
        hinge.anchor = {-glm::length(span) / 2, 0};
        hinge.connectedBody = previous;
        // The last plank is held at its right end too, by the mirrored anchor.
        if (index == count - 1) plank.Add<engine::HingeJoint>().anchor = -hinge.anchor;
        previous = body;
    }
    for (const float end : {left - 0.5f, right + 0.5f}) AddPicture(parent, "post", {end, top}, MapOrder::Decor);
}

}  // namespace

void AddMapPieces(SceneObject& parent, const json& entry, const MapTheme& theme) {
    // A map may leave out any list, which then counts as empty.
    const auto list = [&](const char* key) { return entry.value(key, json::array()); };

    std::vector<Outline> outlines;
    for (const json& ground : list("grounds")) outlines.push_back(Ground(ground));
    for (const json& platform : list("platforms")) outlines.push_back(Platform(platform));
    Shape grates;
    // Places the pictures now and keeps the shape for the terrain's collider.
    for (const json& grate : list("grates")) grates = grates + AddGrate(parent, grate);
    AddTerrain(parent, std::move(outlines), theme, MapOrder::Terrain, grates);

    for (const json& spikes : list("spikes")) AddSpikes(parent, spikes);
    for (const json& pool : list("lava")) AddLava(parent, pool);
    for (const json& saw : list("saws")) AddSaw(parent, saw);
    for (const json& crate : list("crates")) AddCrate(parent, crate);
    for (const json& bridge : list("bridges")) AddBridge(parent, bridge);
    for (const json& decor : list("decor")) {
        // From [picture, x, y].
        AddPicture(parent, decor.at(0), {decor.at(1).get<float>(), decor.at(2).get<float>()}, MapOrder::Decor);
    }
}

void AddWalls(SceneObject& parent, const MapTheme& theme, const std::vector<Rect>& walls) {
    std::vector<Outline> outlines;
    outlines.reserve(walls.size());
    for (const Rect& wall : walls) outlines.push_back(Corners(wall));
    MapTheme smooth = theme;
    // Without friction a fighter pressed against a wall slides down and can't cling to it. The
    // change is made on a copy, since the theme itself also serves the ground.
    smooth.friction = 0;
    AddTerrain(parent, std::move(outlines), smooth, MapOrder::Wall);
}

}  // namespace game
