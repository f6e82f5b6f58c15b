#pragma once

#include <memory>
#include <string>

#include "engine/animation/Animated.h"
#include "engine/data/DataNode.h"

namespace engine {

class Pose;
struct AnimationClip;
struct LoadContext;

/// Moves one property of its node between two values for as long as it is enabled.
class Tween : public Animated {
public:
    enum class Mode { once, loop, pingPong };

    static void Describe(Fields<Tween>& a_fields);

    Tween();
    ~Tween() override;

    /// Goes on towards `to` from where it stands; a single run that has ended starts again.
    void PlayForward();
    /// From the beginning, with its delay.
    void Restart();
    void Stop() { SetEnabled(false); }
    bool IsPlaying() const { return IsEnabled(); }

    /// The progress from `from` (0) to `to` (1), before easing.
    float Factor() const;
    /// Shows that moment at once, heading for `to`.
    void SetFactor(float a_factor);

    void Advance(float a_seconds) override;
    void OnCheck() override;

private:
    /// A number, a list or a colour, as a track would spell it.
    struct Value {
        void ReadData(const DataNode& a_data, const LoadContext&);

        std::string m_text;
    };

    std::shared_ptr<const AnimationClip> MakeClip() const;
    void Show();

    std::string m_property;
    Value m_from;
    Value m_to;
    float m_duration = 1;
    float m_delay = 0;
    std::string m_ease = "linear";
    Mode m_mode = Mode::once;

    float m_secondsDelayed = 0;
    /// From 0 to 1, and on to 2 on the way back.
    float m_phase = 0;
    std::shared_ptr<const AnimationClip> m_clip;
    std::unique_ptr<Pose> m_pose;
};

}  // namespace engine
