/*
 * Turns elapsed time into a picture index and hands that picture to the Sprite. Advance searches
 * for pictures again when the prefix differs from the one last searched for, so a changed prefix
 * also starts from frame 0.
 */
#include "engine/animation/FrameAnimation.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/graphics/Sprite.h"

namespace engine {

void FrameAnimation::Describe(Fields<FrameAnimation>& a_fields) {
    a_fields.Add("prefix", &FrameAnimation::m_prefix);
    a_fields.Add("fps", &FrameAnimation::m_framesPerSecond);
    a_fields.Add("loop", &FrameAnimation::m_loops);
    a_fields.Inherit<Animated>();
    a_fields.Method("Restart", &FrameAnimation::Restart);
}

void FrameAnimation::SetPrefix(std::string a_prefix) {
    m_prefix = std::move(a_prefix);
    Restart();
}

void FrameAnimation::Restart() {
    m_framesPlayed = 0;
    Guard([this] { Advance(0); });
}

void FrameAnimation::Advance(float a_seconds) {
    if (m_prefix != m_foundPrefix) FindFrames();
    auto* sprite = GetNode()->Get<Sprite>();
    if (!sprite || m_frames.empty()) return;
    // Kept at 0 or above, since a negative count has no valid index. At 12 frames per second, .5
    // seconds is frame 6; among 4 pictures that shows index 2 when looping and 3 otherwise.
    m_framesPlayed = std::max(0.0, m_framesPlayed + a_seconds * m_framesPerSecond);
    const auto frame = static_cast<size_t>(m_framesPlayed);
    sprite->SetArt(m_frames[m_loops ? frame % m_frames.size() : std::min(frame, m_frames.size() - 1)]);
}

void FrameAnimation::OnCheck() {
    FindFrames();
}

void FrameAnimation::FindFrames() {
    // Stored before the throws below, so a failing prefix is not searched for again on each
    // Advance.
    m_foundPrefix = m_prefix;
    m_frames.clear();
    m_framesPlayed = 0;
    const auto* sprite = GetNode()->Get<Sprite>();
    if (!sprite) throw DataError(Origin(), "a FrameAnimation needs a Sprite on its node");
    if (m_prefix.empty()) return;

    std::string prefix = m_prefix;
    if (prefix.find('/') == std::string::npos && sprite->Art()) {
        const std::string& shown = sprite->Art()->m_name;
        // A bare "run" while "hero/idle1" is shown becomes "hero/run".
        prefix.insert(0, shown.substr(0, shown.find('/') + 1));
    }
    m_frames = SpriteArt::FindAll(prefix);
    if (m_frames.empty()) throw DataError(Origin(), "no sprite's sheet/name begins with '" + prefix + "'");
}

}  // namespace engine
