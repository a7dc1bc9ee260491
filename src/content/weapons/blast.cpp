/*
 * Builds an explosion from a puff sized by the blast's radius and three clouds layered over it,
 * then sets up the ExplosionRange with that effect, the push, the damage and the sounds.
 */
#include "content/weapons/blast.hpp"

#include "content/fighter/fighter_layout.hpp"
#include "content/palette.hpp"
#include "content/weapons/effect_kit.hpp"

namespace game::weapon_kit {
namespace {

/// Puffs that billow out to about that far.
engine::ParticleSystem& AddCloud(SceneObject& parent, float reach, float seconds, int order) {
    auto& cloud = parent.AddChild("Cloud").Add<engine::ParticleSystem>();
    cloud.sprite = engine::Sprite("art/effects/billow.svg");
    cloud.sortingOrder = fighter::kEffectOrder + order;
    cloud.burst = 10;
    // Drag stops a puff after about a ninth of its starting speed, so speeds of 3 to 9 times the
    // reach carry it between a third of the reach and all of it.
    cloud.drag = 9;
    cloud.acceleration = {0, 30};
    cloud.startSpeed = {reach * 3, reach * 9};
    cloud.startSize = {reach * 0.6f, reach};
    cloud.startAngle = {-30, 30};
    cloud.startLifetime = {seconds * 0.7f, seconds};
    cloud.sizeOverLife = {0.5f, 1, 0.9f, 0.6f, 0};
    cloud.alphaOverLife = {1};
    return cloud;
}

}  // namespace

ExplosionRange& AddBlast(SceneObject& object, const Blast& blast) {
    engine::ParticleSystem& effect = effect_kit::AddPuff(object, "spark", blast.color, blast.radius);
    SceneObject& layers = effect.GetObject();
    // From back to front: the smoke spreads widest and lasts longest, so it is what remains once
    // the fire and the bright core have shrunk away.
    AddCloud(layers, blast.radius * 0.55f, 0.8f, 1).palette = {Color::Hex(0x6b6790), Color::Hex(0x9aa7c7)};
    AddCloud(layers, blast.radius * 0.45f, 0.5f, 2).startColor = blast.color;
    AddCloud(layers, blast.radius * 0.25f, 0.4f, 3).palette = {palette::Sun, palette::Cream};

    auto& range = object.Add<ExplosionRange>();
    range.explosionSimulation.explosionRadius = blast.radius;
    range.explosionSimulation.explosionForceMin = blast.push * 0.4f;
    range.explosionSimulation.explosionForceMax = blast.push;
    range.explosionSimulation.targetLayer = engine::Layer::Default;
    range.damageRange = blast.damage;
    range.explosionVfx = effect;
    range.sfxExplosion = {.clip = blast.sound, .pitch = {0.92f, 1.08f}};
    range.sfxTouchBody = {.clip = "battle/body_hit"};
    return range;
}

}  // namespace game::weapon_kit
