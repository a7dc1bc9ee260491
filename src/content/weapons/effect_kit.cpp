/*
 * Makes the sprites, ribbons and particle systems that weapon skills are shown with. Each maker
 * adds a child, fills in defaults and returns the component, so that a caller can override single
 * values afterwards. The particle makers all start from AddBurst, so a change to its defaults
 * reaches flashes, streams and puffs alike. Puff and ShowAfter wrap effects for later use, and so
 * copy what they need.
 */
#include "content/weapons/effect_kit.hpp"

#include "content/fighter/fighter_layout.hpp"
#include "content/palette.hpp"
#include "core/components/rotator.hpp"
#include "engine/tween/tween.hpp"

namespace game::effect_kit {

// The name serves as both the child's name and the file's. A spin of 0 adds no Rotator at all.
engine::SpriteRenderer& AddSprite(SceneObject& parent, const std::string& name, int order, float spin) {
    SceneObject& object = parent.AddChild(name);
    if (spin != 0) object.Add<Rotator>().rotationSpeed = {0, 0, spin};
    return object.Add<engine::SpriteRenderer>(engine::Sprite("art/weapons/" + name + ".svg"), order);
}

engine::TrailRenderer& AddRibbon(SceneObject& parent, Color color, float width, float seconds) {
    auto& ribbon = parent.AddChild("Ribbon").Add<engine::TrailRenderer>();
    ribbon.sortingOrder = fighter::kTrailOrder;
    ribbon.time = seconds;
    ribbon.startWidth = width;
    ribbon.startColor = color.WithAlpha(0.85f);
    ribbon.endColor = color.WithAlpha(0.25f);
    return ribbon;
}

// Opacity stays full for the whole life unless the caller replaces the curve.
engine::ParticleSystem& AddBurst(SceneObject& parent, const std::string& art, int count, int order) {
    auto& burst = parent.AddChild(art).Add<engine::ParticleSystem>();
    burst.sprite = engine::Sprite("art/effects/" + art + ".svg");
    burst.sortingOrder = fighter::kEffectOrder + order;
    burst.burst = count;
    burst.alphaOverLife = {1};
    return burst;
}

engine::ParticleSystem& AddFlash(SceneObject& parent, const std::string& art, float size, int order) {
    auto& flash = AddBurst(parent, art, 1, order);
    flash.startSize = {size};
    flash.startAngle = {0, 360};
    flash.startLifetime = {0.26f};
    flash.sizeOverLife = {0.65f, 1, 0.95f, 0.75f, 0};
    return flash;
}

// A burst count of 0 leaves the rate as the only source. At 10 a second and lives of 0.4 to 0.7,
// about 4 to 7 particles show at once.
engine::ParticleSystem& AddStream(SceneObject& parent, const std::string& art, Color color, float rate) {
    engine::ParticleSystem& stream = AddBurst(parent, art, 0, 0);
    stream.startColor = color;
    stream.loop = true;
    stream.rate = rate;
    stream.startSpeed = {1, 4};
    stream.startSize = {0.8f, 1.4f};
    stream.startLifetime = {0.4f, 0.7f};
    stream.sizeOverLife = {0.4f, 1, 1, 0.8f, 0};
    return stream;
}

engine::ParticleSystem& AddPuff(SceneObject& parent, const std::string& art, Color color, float radius) {
    engine::ParticleSystem& ring = AddBurst(parent, "ring", 1, 0);
    ring.startColor = color;
    // The size is a diameter: radius 4 gives a ring 8 wide, reached at the end of its life, where
    // the curve comes to 1.
    ring.startSize = {2 * radius};
    ring.startLifetime = {0.4f};
    ring.sizeOverLife = {0.15f, 0.65f, 0.87f, 0.96f, 1};
    ring.alphaOverLife = {1, 1, 0};

    // The count grows with the radius and is cut to a whole number: 2.5 gives 8 + 3 = 11. The bits
    // hang under the ring, which is what the caller gets and plays.
    engine::ParticleSystem& bits = AddBurst(ring.GetObject(), art, 8 + static_cast<int>(radius * 1.5f), 0);
    bits.palette = {color, color, palette::White};
    bits.drag = 5;
    bits.startSpeed = {radius * 2, radius * 5.5f};
    bits.startSize = {1.2f, 2.4f};
    bits.startLifetime = {0.45f, 0.75f};
    bits.alignToVelocity = true;
    bits.sizeOverLife = {1, 1, 0};
    return ring;
}

Template Puff(const std::string& art, Color color, float radius) {
    // Captured by value, since the template outlives this call and its arguments.
    return {"Puff", [=](SceneObject& root) {
                AddPuff(root, art, color, radius);
                for (const auto& part : root.GetAllInChildren<engine::ParticleSystem>()) part->playOnEnable = true;
                // Longer than the longest life of a bit, 0.75, so nothing is cut off.
                root.DestroyAfter(1);
            }};
}

void ShowAfter(SceneObject& object, float seconds, const Template& effect, Vec2 point) {
    // The point is converted when the callback runs, so the effect appears where the object is by
    // then, not where it was when this was called.
    engine::Sequence(object).AppendInterval(seconds).AppendCallback(
        {object, [&object, effect, point] { effect.InstantiateAt(object.transform.ToWorld().Point(point)); }});
}

}  // namespace game::effect_kit
