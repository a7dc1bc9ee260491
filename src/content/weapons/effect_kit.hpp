#pragma once

#include <string>

#include "core/prelude.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/effects/trail_renderer.hpp"

namespace game {

/// The pieces that skills are shown with. Each is a new child. Particles are "art/effects/<art>.svg".
namespace effect_kit {

/// Shows "art/weapons/<name>.svg". With a spin, in degrees a second, it keeps turning.
engine::SpriteRenderer& AddSprite(SceneObject& parent, const std::string& name, int order, float spin = 0);
/// The tail of something that flies.
engine::TrailRenderer& AddRibbon(SceneObject& parent, Color color, float width, float seconds);

/// That many particles at each Play. `order` counts from that of effects.
engine::ParticleSystem& AddBurst(SceneObject& parent, const std::string& art, int count, int order);
/// At each Play, one picture that pops up and shrinks away.
engine::ParticleSystem& AddFlash(SceneObject& parent, const std::string& art, float size, int order);
/// A stream that lasts from Play to Stop. Its particles swell and shrink away.
engine::ParticleSystem& AddStream(SceneObject& parent, const std::string& art, Color color, float rate);
/// At each Play, a ring that widens to the radius, and bits that fly about as far.
engine::ParticleSystem& AddPuff(SceneObject& parent, const std::string& art, Color color, float radius);
/// A puff that plays once where it is made, and clears itself away.
Template Puff(const std::string& art, Color color, float radius);
/// Shows the effect at a point of the object after that long, if the object is still there.
void ShowAfter(SceneObject& object, float seconds, const Template& effect, Vec2 point = {});

}  // namespace effect_kit

}  // namespace game
