#pragma once

#include <vector>

#include "engine/draw/renderer.hpp"

namespace engine {

/// Sends out sprites that fly, turn and fade: a burst, a steady stream, or both. An effect of several kinds of
/// particle is one of these with others on its children, which play and stop along with it.
class ParticleSystem final : public Renderer {
public:
    /// Each particle draws its own value from between the two.
    struct Interval {
        float min = 0;
        float max = min;
    };
    /// Values spread evenly over a particle's life.
    using Curve = std::vector<float>;

    using Renderer::Renderer;

    Sprite sprite;  ///< Without one, particles are discs.
    bool playOnEnable = false;
    bool realTime = false;
    /// Then particles stay where they were born. Otherwise they move and turn with the object.
    bool worldSpace = true;

    int burst = 0;       ///< Particles at each Play.
    float rate = 0;      ///< Particles a second while it plays.
    float duration = 1;  ///< Seconds that the stream lasts, unless it loops.
    bool loop = false;

    Vec2 area;                ///< The size of the box around the object in which particles are born.
    float direction = 90;     ///< In the object's frame.
    float spread = 360;       ///< The width of the fan around the direction.
    float startDistance = 0;  ///< How far along its direction a particle is born.
    Interval startSpeed;
    Interval startLifetime{1};
    float startLifetimeMultiplier = 1;
    Interval startSize{1};  ///< The sprite's width.
    float startSizeMultiplier = 1;
    Interval startAngle;
    Interval spin;  ///< Degrees a second.
    Color startColor;
    std::vector<Color> palette;  ///< If there is one, each particle is also tinted with a colour out of it.

    Vec2 acceleration;
    float drag = 0;  ///< The rate, per second, at which speed dies away.
    bool alignToVelocity = false;
    Curve sizeOverLife{1};
    Curve alphaOverLife{1, 1, 0};

    /// Starts again from the burst. Particles that are alive live on.
    void Play();
    /// Ends the stream. Particles that are alive live on.
    void Stop();
    void Clear();

    bool IsEmitting() const { return m_emitting; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float angle;
        float spin;
        float size;
        Color color;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    void Draw(Painter& painter) override;

    void Begin();
    void Stream(float seconds);
    void Emit(const Affine& source);
    /// The object's frame in the particles' space.
    Affine Source() const;

    std::vector<Particle> m_particles;
    Vec2 m_lastOrigin;
    float m_played = 0;
    float m_owed = 0;  ///< The fraction of a particle that the stream has yet to send.
    bool m_emitting = false;
    bool m_hasStarted = false;
};

}  // namespace engine
