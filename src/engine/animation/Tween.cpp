/*
 * Animates one property by building a clip of length 1 with a single track and sampling it through
 * a pose of its own. Advance spends the delay, moves the phase and calls Show, which samples the
 * clip at Factor.
 */
#include "engine/animation/Tween.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/Pose.h"
#include "engine/core/Node.h"

namespace engine {

void Tween::Value::ReadData(const DataNode& a_data, const LoadContext&) {
    m_text = a_data.IsList() ? "" : a_data.AsString();
    if (!a_data.IsList()) return;
    // The list 1, 2, 3 becomes "1 2 3 ", the spelling MakeClip puts into the track.
    for (const DataNode& number : a_data.AsList()) m_text += number.AsString() + ' ';
}

void Tween::Describe(Fields<Tween>& a_fields) {
    a_fields.Add("property", &Tween::m_property).Required();
    a_fields.Add("from", &Tween::m_from).Required();
    a_fields.Add("to", &Tween::m_to).Required();
    a_fields.Add("duration", &Tween::m_duration);
    a_fields.Add("delay", &Tween::m_delay);
    a_fields.Add("ease", &Tween::m_ease);
    a_fields.Add("mode", &Tween::m_mode);
    a_fields.Inherit<Animated>();
    a_fields.Method("Restart", &Tween::Restart);
}

Tween::Tween() = default;
// Defined here because the header only declares Pose, and destroying the unique pointer needs the
// full type.
Tween::~Tween() = default;

void Tween::PlayForward() {
    // On the way back, phase 1.4 becomes 0.6: the same value shown, now heading for `to`.
    m_phase = m_mode == Mode::once && m_phase >= 1 ? 0 : Factor();
    SetEnabled(true);
}

void Tween::Restart() {
    m_secondsDelayed = 0;
    SetFactor(0);
    SetEnabled(true);
}

float Tween::Factor() const {
    return m_phase <= 1 ? m_phase : 2 - m_phase;
}

void Tween::SetFactor(float a_factor) {
    m_phase = std::clamp(a_factor, 0.0f, 1.0f);
    Show();
}

void Tween::Advance(float a_seconds) {
    // A step that ends the delay spends only its remainder: with 0.1 left, a step of 0.3 moves the
    // phase by 0.2 seconds' worth.
    const float delayed = std::min(a_seconds, m_delay - m_secondsDelayed);
    m_secondsDelayed += delayed;
    m_phase = m_duration > 0 ? m_phase + (a_seconds - delayed) / m_duration : 1;
    if (m_mode != Mode::once) {
        // Keeps the overshoot: 1.25 loops to 0.25, and 2.1 in ping-pong becomes 0.1.
        m_phase = std::fmod(m_phase, m_mode == Mode::loop ? 1.0f : 2.0f);
    } else if (m_phase >= 1) {
        m_phase = 1;
        Stop();
    }
    Show();
}

void Tween::OnCheck() {
    Pose::Check(*MakeClip(), *GetNode());
}

std::shared_ptr<const AnimationClip> Tween::MakeClip() const {
    const auto text = [&](std::string a_text) { return DataNode(DataNode::Kind::Scalar, Origin(), std::move(a_text)); };
    auto clip = std::make_shared<AnimationClip>();
    // From 2 to 5 is spelled "0 2, 1 5", with keys at times 0 and 1, so Factor serves directly as
    // the position.
    clip->AddTracks(fmt::format(".{}=", m_property), text(fmt::format("0 {}, 1 {}", m_from.m_text, m_to.m_text)),
                    ReadEasing(text(m_ease)));
    clip->m_length = 1;
    return clip;
}

void Tween::Show() {
    if (!m_pose) {
        m_clip = MakeClip();
        m_pose = std::make_unique<Pose>(*GetNode());
    }
    m_pose->Sample(0, m_clip, Factor());
    m_pose->Show();
}

}  // namespace engine
