/*
 * Drives one clip: Play rewinds the playhead, then each Advance moves it, collects the events it
 * crossed, samples the clip at the new position and shows the pose. The Pose is built on the first
 * Advance that plays and is kept for later ones.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/animation/Pose.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

bool IsEndless(const AnimationClip& a_clip) {
    const auto isWave = [](const AnimationTrack& a_track) { return a_track.m_curve.m_wave.has_value(); };
    return a_clip.m_loops || std::ranges::any_of(a_clip.m_tracks, isWave);
}

}  // namespace

void ClipPlayer::Describe(Fields<ClipPlayer>& a_fields) {
    a_fields.Add("clip", &ClipPlayer::m_clip).Required();
    a_fields.Add("autoPlay", &ClipPlayer::m_autoPlay);
    a_fields.Inherit<Animated>();
    a_fields.Method("Play", &ClipPlayer::Play);
}

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Play() {
    // An empty handle does not start, so Advance can dereference the clip without a test of its
    // own.
    if (!m_clip) return;
    m_head.Restart(*m_clip.Shared(), Speed() < 0);
    m_isPlaying = true;
}

void ClipPlayer::Advance(float a_seconds) {
    if (!m_isPlaying) return;
    if (!m_pose) m_pose = std::make_unique<Pose>(*GetNode());
    const AnimationClip& clip = *m_clip.Shared();
    m_head.Advance(clip, a_seconds, m_pose->Events());
    // Takes effect on the next call, so the clip's last pose is still shown. The seconds played
    // also grow in reverse, so a backward run ends after one length too.
    m_isPlaying = m_head.SecondsPlayed() < clip.m_length || IsEndless(clip);
    m_pose->Sample(0, m_clip.Shared(), m_head.Position());
    m_pose->Show();
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (m_autoPlay) Play();
}

void ClipPlayer::OnDisable() {
    Stop();
}

void ClipPlayer::OnCheck() {
    Pose::Check(*m_clip.Shared(), *GetNode());
}

}  // namespace engine
