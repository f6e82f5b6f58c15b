/*
 * Plays a named clip on a mixer channel while counting the position itself from the frame clock.
 * The clip pointer is what marks the voice as playing; the channel is held weakly and may be gone
 * or never have existed, so it is locked before use. Stop and the natural end of a clip both
 * finish in Release, which clears clip, channel and position together.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Channel.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr float kHighestPitch = 16.0f;

/// A value that is not a number counts as 0.
float Bounded(float a_value, float a_highest) {
    return a_value > 0.0f ? std::min(a_value, a_highest) : 0.0f;
}

}  // namespace

void Voice::Describe(Fields<Voice>& a_fields) {
    a_fields.Add("clip", &Voice::m_clip);
    a_fields.Add("loop", &Voice::m_loop);
    a_fields.Add("volume", &Voice::m_volume);
    a_fields.Add("pitch", &Voice::m_pitch);
    a_fields.Method("Play", &Voice::Play);
    a_fields.Method("Stop", &Voice::Stop);
}

void Voice::SetVolume(float a_volume) {
    m_volume = a_volume;
    OnFieldsChanged();
}

void Voice::SetPitch(float a_pitch) {
    m_pitch = a_pitch;
    OnFieldsChanged();
}

void Voice::Play() {
    Stop();
    if (!IsLive()) return;
    m_playing = AudioClip::Find(m_clip);
    if (!m_playing) {
        Log::Error("There is no audio clip '{}'.", m_clip);
        return;
    }
    // Kept apart from m_loop, so that SetLoop during playback does not change how the running clip
    // ends.
    m_isLooping = m_loop;
    m_channel = Mixer::Instance().MakeChannel(*m_playing, m_loop);
    // Hands the current volume and pitch to the new channel.
    OnFieldsChanged();
}

void Voice::Stop() {
    if (const auto channel = m_channel.lock()) channel->FadeOut();
    Release();
}

void Voice::OnUpdate() {
    if (!m_playing) return;
    m_position += Clock::UnscaledDelta() * m_pitch;
    if (m_isLooping) {
        // Keeps the overshoot: in a 2 second clip, 2.1 becomes 0.1 and not 0.
        m_position = std::fmod(m_position, m_playing->m_seconds);
    } else if (m_position >= m_playing->m_seconds) {
        // The device lags a little behind the clock, so the channel is left to play its last samples.
        Release();
    }
}

void Voice::OnDisable() {
    Stop();
}

// The setters store their value unchecked and rely on this to bound it: a volume of 1.5 becomes 1,
// and a pitch of -2 becomes 0.
void Voice::OnFieldsChanged() {
    m_volume = Bounded(m_volume, 1.0f);
    m_pitch = Bounded(m_pitch, kHighestPitch);
    if (const auto channel = m_channel.lock()) channel->SetVolumeAndPitch(m_volume, m_pitch);
}

void Voice::OnCheck() {
    if (!m_clip.empty() && !AudioClip::Find(m_clip)) throw DataError(Origin(), "no audio clip '" + m_clip + "'");
}

void Voice::Release() {
    m_channel.reset();
    m_playing.reset();
    m_position = 0.0;
}

}  // namespace engine
