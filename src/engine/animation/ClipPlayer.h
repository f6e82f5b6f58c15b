#pragma once

#include <memory>

#include "engine/animation/Animated.h"
#include "engine/animation/ClipHandle.h"
#include "engine/animation/Playhead.h"

namespace engine {

class Pose;

/// Plays one clip on its node's subtree, with no states.
class ClipPlayer : public Animated {
public:
    static void Describe(Fields<ClipPlayer>& a_fields);

    ClipPlayer();
    ~ClipPlayer() override;

    /// From the start.
    void Play();
    /// The pose stays as it is.
    void Stop() { m_isPlaying = false; }
    /// A clip that loops or holds a wave plays until it is stopped.
    bool IsPlaying() const { return m_isPlaying; }

    void Advance(float a_seconds) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCheck() override;

private:
    ClipHandle m_clip;
    bool m_autoPlay = true;
    bool m_isPlaying = false;
    Playhead m_head;
    std::unique_ptr<Pose> m_pose;
};

}  // namespace engine
