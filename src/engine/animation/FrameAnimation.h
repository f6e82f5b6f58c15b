#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/graphics/SpriteArt.h"

namespace engine {

/// Shows in its node's Sprite, one after another, the pictures whose names begin with a prefix.
class FrameAnimation : public Animated {
public:
    static void Describe(Fields<FrameAnimation>& a_fields);

    const std::string& Prefix() const { return m_prefix; }
    /// `sheet/prefix`, or a bare prefix in the sheet of the picture now shown. Plays from the first frame.
    void SetPrefix(std::string a_prefix);
    void Restart();

    void Advance(float a_seconds) override;
    void OnCheck() override;

private:
    /// Throws a DataError when the node has no Sprite, or no picture has the prefix.
    void FindFrames();

    std::string m_prefix;
    float m_framesPerSecond = 12;
    bool m_loops = true;

    /// The prefix that `m_frames` was found for; a track can change `m_prefix` at any time.
    std::string m_foundPrefix;
    std::vector<SpriteArt> m_frames;
    double m_framesPlayed = 0;
};

}  // namespace engine
