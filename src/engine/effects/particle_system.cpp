/*
 * Emits particles, moves them and draws them. Begin fires the burst and starts the stream; after
 * that OnAfterFrame moves and ages the particles, removes the expired and lets Stream add new
 * ones, while Draw only reads them. Particles are kept in world coordinates if `worldSpace` is set
 * and in the object's own otherwise, so Source and Draw must apply the object's transform in
 * opposite cases.
 */
#include "engine/effects/particle_system.hpp"

#include "engine/base/random.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {

// A fixed value takes nothing from the random numbers.
float Pick(const ParticleSystem::Interval& interval) {
    return interval.min == interval.max ? interval.min : Random::Range(interval.min, interval.max);
}

float PickWithin(float width) {
    return Pick({-width / 2, width / 2});
}

// The values are spaced evenly over the life. For {0, 1, 0} a life of 0.25 gives 0.5. At the very
// end the next index is held at the last value. An empty curve gives 1, which changes nothing as a
// factor.
float Sample(const ParticleSystem::Curve& curve, float life) {
    if (curve.empty()) return 1;
    const float place = Clamp01(life) * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], glm::fract(place));
}

}  // namespace

void ParticleSystem::Play() {
    for (const auto& system : GetObject().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    // Particles already in the air live out their time.
    for (const auto& system : GetObject().GetAllInChildren<ParticleSystem>()) system->m_emitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : GetObject().GetAllInChildren<ParticleSystem>()) system->m_particles.clear();
}

void ParticleSystem::OnEnable() {
    // Covers later enablings; the first is left to OnStart.
    if (playOnEnable && m_hasStarted) Begin();
}

// The first time it waits until now, because a new object is often moved into place after it was made.
void ParticleSystem::OnStart() {
    m_hasStarted = true;
    // If Play was called before the start, it must not begin a second time.
    if (playOnEnable && !m_emitting && m_particles.empty()) Begin();
}

void ParticleSystem::OnDisable() {
    m_emitting = false;
    m_particles.clear();
}

void ParticleSystem::OnAfterFrame() {
    if (!m_emitting && m_particles.empty()) return;
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    // Makes the drag independent of the frame rate: a drag of 2 leaves about 37% of the speed
    // after half a second, in however many frames.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : m_particles) {
        particle.velocity = particle.velocity * kept + acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Comes before Stream, so that new particles are first drawn at age 0 where they were emitted.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (m_emitting) Stream(seconds);
}

void ParticleSystem::Begin() {
    if (!GetObject().IsActive()) return;
    const Affine source = Source();
    for (int count = 0; count < burst; ++count) Emit(source);
    // Otherwise the stream would spread its first particles along the way from wherever the object
    // was last time.
    m_lastOrigin = source.origin;
    m_played = 0;
    // Without a rate there is only the burst.
    m_emitting = rate > 0;
}

void ParticleSystem::Stream(float seconds) {
    // Without looping, the last frame counts only for what is left: at 0.95 of a duration of 1, a
    // frame of 0.1 yields 0.05 seconds' worth.
    m_owed += rate * (loop ? seconds : std::min(seconds, duration - m_played));
    m_played += seconds;
    m_emitting = loop || m_played < duration;

    // Spread along the way that the object came, so that a fast one leaves no gaps.
    Affine source = Source();
    const Vec2 origin = source.origin;
    // Whole particles are emitted and the fraction is carried over. A rate of 30 at 60 frames a
    // second owes half a particle a frame, so one appears every second frame. If none is due, the
    // loop and its division are skipped.
    const float due = std::floor(m_owed);
    for (int count = 1; count <= static_cast<int>(due); ++count) {
        // Four due particles lie at a quarter, half, three quarters and the end of the way.
        source.origin = Lerp(m_lastOrigin, origin, static_cast<float>(count) / due);
        Emit(source);
    }
    m_owed -= due;
    m_lastOrigin = origin;
}

void ParticleSystem::Emit(const Affine& source) {
    // The spread is the full angle, half of it to either side.
    const Vec2 heading = DirectionOf(direction + PickWithin(spread));
    const Vec2 offset{PickWithin(area.x), PickWithin(area.y)};
    const Color tint = palette.empty()
                           ? Color()
                           : palette[static_cast<std::size_t>(Random::Range(0, static_cast<int>(palette.size())))];
    // The source's scale enters position, speed and size here. In the object's own space the
    // source is the identity, and the scale comes in when drawing.
    m_particles.push_back({.position = source.Point(offset + heading * startDistance),
                           .velocity = source.Vector(heading) * Pick(startSpeed),
                           .angle = Pick(startAngle),
                           .spin = Pick(spin),
                           .size = Pick(startSize) * startSizeMultiplier * source.LargestScale(),
                           .color = startColor * tint,
                           .lifetime = Pick(startLifetime) * startLifetimeMultiplier});
}

Affine ParticleSystem::Source() const {
    return worldSpace ? GetTransform().ToWorld() : Affine();
}

void ParticleSystem::Draw(Painter& painter) {
    if (m_particles.empty()) return;
    const Affine toWorld = worldSpace ? Affine() : GetTransform().ToWorld();
    // A particle's size is its width: 0.5 with a sprite 2 wide gives a scale of 0.25. Without a
    // sprite, the size is the diameter of a circle.
    const float spriteWidth = sprite ? sprite.Bounds().Size().x : 1;
    for (const Particle& particle : m_particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const float scale = particle.size * Sample(sizeOverLife, life) / spriteWidth;
        const Color color = particle.color.WithAlpha(particle.color.a * Sample(alphaOverLife, life));
        const float angle = particle.angle + (alignToVelocity ? AngleOf(particle.velocity) : 0);
        const Affine placement = toWorld * Affine::At(particle.position, angle, Vec2(scale));
        if (sprite) {
            painter.DrawSprite(sprite, placement, color);
        } else {
            painter.FillCircle(placement.origin, placement.LargestScale() / 2, color);
        }
    }
}

}  // namespace engine
