#pragma once

#include <random>
#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/SpriteArt.h"

namespace engine {

class DataNode;
struct LoadContext;

/// Throws out small pictures in bursts or at a rate, and moves and draws them until they die.
class ParticleEmitter : public Drawable {
public:
    enum class Space { Local, World };

    /// A value drawn afresh for each particle. In data: a number, or `[least, most]`.
    struct Range {
        void ReadData(const DataNode& a_data, const LoadContext&);

        float m_least = 0;
        float m_most = 0;
    };

    static void Describe(Fields<ParticleEmitter>& a_fields);

    /// Starts emitting, unless it already is.
    void Play();
    /// Starts a new cycle; the living particles stay.
    void Restart();
    /// Stops emitting; the living particles finish.
    void Stop() { m_isEmitting = false; }
    void Clear() { m_particles.clear(); }

    /// It is emitting, or particles are still alive.
    bool IsPlaying() const { return IsLive() && (m_isEmitting || !m_particles.empty()); }
    bool IsEmitting() const { return m_isEmitting; }
    size_t ParticleCount() const { return m_particles.size(); }

    float Rate() const { return m_rate; }
    void SetRate(float a_perSecond) { m_rate = a_perSecond; }
    Range Life() const { return m_life; }
    void SetLife(float a_seconds) { m_life = {a_seconds, a_seconds}; }
    Range Speed() const { return m_speed; }
    void SetSpeed(float a_speed) { m_speed = {a_speed, a_speed}; }

    void Simulate(float a_seconds);
    void Draw(Batch& a_batch) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 m_position{0};
        Vec3 m_velocity{0};
        float m_age = 0;
        float m_life = 0;
        float m_size = 0;
        float m_angle = 0;
        float m_spin = 0;
        float m_swayPhase = 0;
        /// In world space, the node's scale when the particle left it.
        float m_scale = 1;
        Color m_color;
        size_t m_picture = 0;
    };

    void Prewarm();
    void RunCycle(float a_seconds);
    void EmitSteadily(float a_seconds);
    void Emit(float a_age, float a_shareOfFrameAgo);
    void Move(Particle& a_particle, float a_seconds) const;
    void DrawParticle(Batch& a_batch, const Particle& a_particle, const ArtInfo& a_art) const;
    float Pick(Range a_range);
    size_t PickIndex(size_t a_count);

    SpriteArt m_sprite = SpriteArt::Solid();
    std::vector<SpriteArt> m_sprites;
    int m_burst = 0;
    float m_rate = 0;
    float m_duration = 1;
    float m_delay = 0;
    bool m_loops = false;
    bool m_playsOnEnable = true;
    bool m_prewarms = false;
    Range m_life{1, 1};
    Range m_speed;
    Range m_size{1, 1};
    float m_direction = 90;
    float m_spread = 360;
    Range m_radius;
    Vec3 m_box{0};
    Vec3 m_gravity{0};
    float m_drag = 0;
    Vec2 m_sway{0};
    Range m_rotation;
    Range m_spin;
    bool m_aligns = false;
    float m_stretch = 0;
    std::vector<Color> m_colors;
    std::vector<Color> m_colorOverLife;
    std::vector<float> m_alphaOverLife;
    std::vector<float> m_sizeOverLife;
    Space m_space = Space::Local;
    int m_limit = 500;

    std::vector<Particle> m_particles;
    std::minstd_rand m_random;
    bool m_isEmitting = false;
    /// Started, and not yet simulated.
    bool m_isFresh = false;
    bool m_isBurstDue = false;
    /// Negative during the delay.
    float m_cycleTime = 0;
    /// The fraction of a particle that the rate has earned so far.
    float m_owed = 0;
    Vec3 m_lastPosition{0};
};

}  // namespace engine
