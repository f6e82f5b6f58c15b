/*
 * Simulates short-lived pictures on the CPU and draws them as quads. While playing, each late
 * update runs Simulate, which moves the living particles, lets RunCycle emit new ones, then
 * removes those whose life is over. Restart only sets flags and timers; the starting position and
 * any prewarming wait for the next Simulate. In local space particles stay in the node's
 * coordinates, while in world space Emit converts them once and they no longer follow the node.
 * Drawing changes no particle.
 */
#include "engine/graphics/ParticleEmitter.h"

#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/core/RunLocal.h"
#include "engine/graphics/Batch.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 0.1f;

/// Emitters are seeded in order of creation, so that they repeat from run to run and leave the game's numbers alone.
struct Seeds {
    std::mt19937 m_generator;
};

/// The value at a share of the way through evenly spaced keys.
template <class T>
T Sample(const std::vector<T>& a_keys, float a_share, T a_withoutKeys) {
    if (a_keys.empty()) return a_withoutKeys;
    // With 3 keys a share of 0.75 gives place 1.5, halfway between keys 1 and 2. At share 1 the
    // place is the last key, so the next index is held to the last as well.
    const float place = Clamp01(a_share) * static_cast<float>(a_keys.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(a_keys[before], a_keys[std::min(before + 1, a_keys.size() - 1)], place - std::floor(place));
}

Vec2 Heading(float a_degrees) {
    return {std::cos(glm::radians(a_degrees)), std::sin(glm::radians(a_degrees))};
}

}  // namespace

void ParticleEmitter::Range::ReadData(const DataNode& a_data, const LoadContext& a_context) {
    const auto bounds = ReadAs<Vec2>(a_data, a_context);
    *this = {bounds.x, bounds.y};
}

void ParticleEmitter::Describe(Fields<ParticleEmitter>& a_fields) {
    a_fields.Inherit<Drawable>();
    a_fields.Add("sprite", &ParticleEmitter::m_sprite);
    a_fields.Add("sprites", &ParticleEmitter::m_sprites);
    a_fields.Add("burst", &ParticleEmitter::m_burst);
    a_fields.Add("rate", &ParticleEmitter::m_rate);
    a_fields.Add("duration", &ParticleEmitter::m_duration);
    a_fields.Add("delay", &ParticleEmitter::m_delay);
    a_fields.Add("loop", &ParticleEmitter::m_loops);
    a_fields.Add("autoPlay", &ParticleEmitter::m_playsOnEnable);
    a_fields.Add("prewarm", &ParticleEmitter::m_prewarms);
    a_fields.Add("life", &ParticleEmitter::m_life);
    a_fields.Add("speed", &ParticleEmitter::m_speed);
    a_fields.Add("size", &ParticleEmitter::m_size);
    a_fields.Add("direction", &ParticleEmitter::m_direction);
    a_fields.Add("spread", &ParticleEmitter::m_spread);
    a_fields.Add("radius", &ParticleEmitter::m_radius);
    a_fields.Add("box", &ParticleEmitter::m_box);
    a_fields.Add("gravity", &ParticleEmitter::m_gravity);
    a_fields.Add("drag", &ParticleEmitter::m_drag);
    a_fields.Add("sway", &ParticleEmitter::m_sway);
    a_fields.Add("rotation", &ParticleEmitter::m_rotation);
    a_fields.Add("spin", &ParticleEmitter::m_spin);
    a_fields.Add("align", &ParticleEmitter::m_aligns);
    a_fields.Add("stretch", &ParticleEmitter::m_stretch);
    a_fields.Add("colors", &ParticleEmitter::m_colors);
    a_fields.Add("colorOverLife", &ParticleEmitter::m_colorOverLife);
    a_fields.Add("alphaOverLife", &ParticleEmitter::m_alphaOverLife);
    a_fields.Add("sizeOverLife", &ParticleEmitter::m_sizeOverLife);
    a_fields.Add("space", &ParticleEmitter::m_space);
    a_fields.Add("limit", &ParticleEmitter::m_limit);
    a_fields.Method("Play", &ParticleEmitter::Play);
    a_fields.Method("Restart", &ParticleEmitter::Restart);
    a_fields.Method("Stop", &ParticleEmitter::Stop);
}

void ParticleEmitter::OnCreate() {
    m_random.seed(RunLocal<Seeds>().m_generator());
}

void ParticleEmitter::OnEnable() {
    if (m_playsOnEnable) Restart();
}

void ParticleEmitter::OnLateUpdate() {
    if (IsPlaying()) Simulate(Clock::Delta());
}

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
}

void ParticleEmitter::Play() {
    if (!m_isEmitting) Restart();
}

void ParticleEmitter::Restart() {
    m_isEmitting = m_isFresh = m_isBurstDue = true;
    m_cycleTime = -m_delay;
    m_owed = 0;
}

void ParticleEmitter::Simulate(float a_seconds) {
    // The flag is dropped before Prewarm, which calls Simulate again and would otherwise recurse
    // without end. Taking the present position keeps the first world-space particles from being
    // strewn back to where the node last stood.
    if (m_isEmitting && std::exchange(m_isFresh, false)) {
        m_lastPosition = GetNode()->WorldPosition();
        if (m_prewarms) Prewarm();
    }
    // Living particles move before new ones are emitted, as Emit already moves each new one by its
    // own age.
    for (Particle& particle : m_particles) Move(particle, a_seconds);
    if (m_isEmitting) RunCycle(a_seconds);
    // Runs after emission, so a particle born with no life left is gone before DrawParticle
    // divides by its life.
    std::erase_if(m_particles, [](const Particle& a_particle) { return a_particle.m_age >= a_particle.m_life; });
    m_lastPosition = GetNode()->WorldPosition();
}

void ParticleEmitter::Prewarm() {
    // Runs one longest life's worth of steps: with a longest life of 0.25 it takes three, at 0,
    // 0.1 and 0.2. A delay uses up this time too.
    for (float time = 0; time < m_life.m_most; time += kPrewarmStep) Simulate(kPrewarmStep);
}

void ParticleEmitter::RunCycle(float a_seconds) {
    m_cycleTime += a_seconds;
    if (m_cycleTime < 0) return;
    if (std::exchange(m_isBurstDue, false)) {
        for (int count = 0; count < m_burst; ++count) Emit(0, 0);
    }
    // In the frame where a delay ends, just the part after it counts: from -0.05, a frame of 0.1
    // leaves 0.05 to emit over.
    EmitSteadily(std::min(a_seconds, m_cycleTime));
    if (!m_loops) {
        m_isEmitting = m_rate > 0 && m_cycleTime < m_duration;
    } else if (m_cycleTime >= m_duration) {
        // Keeps the overshoot, so 1.05 in a cycle of 1 goes on from 0.05. A zero duration would
        // make fmod return NaN, so it restarts at 0 and bursts again on each step. The delay is
        // not repeated.
        m_cycleTime = m_duration > 0 ? std::fmod(m_cycleTime, m_duration) : 0;
        m_isBurstDue = true;
    }
}

/// Each particle starts when and where it fell due within the frame, so that streams and trails do not clump.
void ParticleEmitter::EmitSteadily(float a_seconds) {
    if (m_rate <= 0 || a_seconds <= 0) return;
    m_owed = std::min(m_owed + m_rate * a_seconds, static_cast<float>(m_limit));
    for (; m_owed >= 1; --m_owed) {
        // With 2.5 owed at 10 a second, the two particles are 0.15 and 0.05 seconds old, oldest
        // first, and 0.5 is carried over.
        const float age = (m_owed - 1) / m_rate;
        Emit(age, age / a_seconds);
    }
}

void ParticleEmitter::Emit(float a_age, float a_shareOfFrameAgo) {
    if (static_cast<int>(m_particles.size()) >= m_limit) return;
    Particle& particle = m_particles.emplace_back();
    const Vec3 heading(Heading(m_direction + m_spread * Pick({-0.5f, 0.5f})), 0);
    for (int axis = 0; axis < 3; ++axis) particle.m_position[axis] = m_box[axis] * Pick({-0.5f, 0.5f});
    particle.m_position += heading * Pick(m_radius);
    particle.m_velocity = heading * Pick(m_speed);
    particle.m_life = Pick(m_life);
    particle.m_size = Pick(m_size);
    particle.m_angle = Pick(m_rotation);
    particle.m_spin = Pick(m_spin);
    particle.m_swayPhase = Pick({0, 1});
    if (!m_colors.empty()) particle.m_color = m_colors[PickIndex(m_colors.size())];
    if (!m_sprites.empty()) particle.m_picture = PickIndex(m_sprites.size());
    if (m_space == Space::World) {
        const Mat4& toWorld = GetNode()->WorldMatrix();
        // Undoes the share of the node's movement since the last step that came after this
        // particle fell due: 0 leaves it at the node, 1 puts it where the node was.
        const Vec3 backAlongPath = (m_lastPosition - Vec3(toWorld[3])) * Clamp01(a_shareOfFrameAgo);
        particle.m_position = Vec3(toWorld * Vec4(particle.m_position, 1)) + backAlongPath;
        particle.m_velocity = toWorld * Vec4(particle.m_velocity, 0);
        particle.m_scale = glm::length(Vec3(toWorld[1]));
    }
    Move(particle, a_age);
}

void ParticleEmitter::Move(Particle& a_particle, float a_seconds) const {
    a_particle.m_age += a_seconds;
    a_particle.m_velocity += m_gravity * a_particle.m_scale * a_seconds;
    // Dividing, not subtracting, keeps a positive drag from reversing the motion however long the
    // step: a drag of 2 over 0.1 seconds divides by 1.2.
    a_particle.m_velocity /= 1 + m_drag * a_seconds;
    a_particle.m_position += a_particle.m_velocity * a_seconds;
    a_particle.m_angle += a_particle.m_spin * a_seconds;
}

float ParticleEmitter::Pick(Range a_range) {
    return Lerp(a_range.m_least, a_range.m_most, static_cast<float>(m_random()) / static_cast<float>(m_random.max()));
}

size_t ParticleEmitter::PickIndex(size_t a_count) {
    return m_random() % a_count;
}

void ParticleEmitter::Draw(Batch& a_batch) {
    // World-space particles already hold world positions, so the node's own matrix must not apply
    // again.
    if (m_space == Space::World) a_batch.SetTransform(Mat4(1));
    for (const Particle& particle : m_particles) {
        const SpriteArt& art = particle.m_picture < m_sprites.size() ? m_sprites[particle.m_picture] : m_sprite;
        if (art) DrawParticle(a_batch, particle, *art);
    }
}

void ParticleEmitter::DrawParticle(Batch& a_batch, const Particle& a_particle, const ArtInfo& a_art) const {
    const float share = a_particle.m_age / a_particle.m_life;
    Color color = a_particle.m_color * Sample(m_colorOverLife, share, Color::White());
    color.a *= Sample(m_alphaOverLife, share, 1.0f);

    // Scaled by width, keeping the art's shape: art of 200 by 100 at size 0.5 becomes 0.5 by 0.25.
    Vec2 size =
        a_art.m_size / a_art.m_size.x * a_particle.m_size * a_particle.m_scale * Sample(m_sizeOverLife, share, 1.0f);
    Vec2 right = Heading(a_particle.m_angle);
    const Vec2 motion = Normalized(Vec2(a_particle.m_velocity));
    if ((m_aligns || m_stretch > 0) && motion != Vec2(0)) {
        // Turns the particle's own angle into the frame of its motion: at angle 0 the art's up
        // side points along the motion. A particle at rest keeps its plain angle.
        right = right.x * Vec2(motion.y, -motion.x) + right.y * motion;
        size.y += glm::length(a_particle.m_velocity) * m_stretch;
    }
    const Vec2 up(-right.y, right.x);

    Vec3 center = a_particle.m_position;
    // Sway is added for drawing alone and never enters the stored position; m_sway.x is its reach
    // and m_sway.y its swings per second.
    center.x +=
        m_sway.x * a_particle.m_scale * std::sin(2 * kPi * (a_particle.m_swayPhase + m_sway.y * a_particle.m_age));
    const auto cornerAt = [&](Vec2 a_corner) {
        const Vec2 offset = (a_corner - a_art.m_pivot) * size;
        return Batch::Vertex{center + Vec3(right * offset.x + up * offset.y, 0), a_art.m_uv.At(a_corner), color};
    };
    a_batch.SetTexture(a_art.m_texture);
    // Upright, the empty parts of large art are left out, as a sprite leaves them. Turned, patches that meet at a
    // corner of another's edge could show hairline cracks.
    const bool isUpright = right == Vec2(1, 0) && (m_space == Space::World || IsUpright(GetNode()->WorldMatrix()));
    if (a_art.m_patches.empty() || !isUpright) {
        a_batch.Quad({cornerAt({0, 0}), cornerAt({1, 0}), cornerAt({1, 1}), cornerAt({0, 1})});
        return;
    }
    for (const Rect& patch : a_art.m_patches) {
        const Vec2 low = patch.m_min;
        const Vec2 high = patch.Max();
        a_batch.Quad({cornerAt(low), cornerAt({high.x, low.y}), cornerAt(high), cornerAt({low.x, high.y})});
    }
}

}  // namespace engine
