#pragma once

#include <vector>

namespace engine {

struct AnimationClip;
struct AnimationEvent;

using CrossedEvents = std::vector<const AnimationEvent*>;

/// The moment reached in a clip, and the events passed on the way there.
class Playhead {
public:
    void Restart(const AnimationClip& a_clip, bool a_fromEnd);

    /// Moves either way, and adds an event to a_crossed for each time it is reached.
    void Advance(const AnimationClip& a_clip, float a_seconds, CrossedEvents& a_crossed);

    /// It has not been advanced since it was restarted.
    bool IsFresh() const { return m_isFresh; }
    /// Neither wrapped nor clamped.
    double Position() const { return m_position; }
    /// In either direction.
    double SecondsPlayed() const { return m_secondsPlayed; }

private:
    void CollectEvents(const AnimationClip& a_clip, double a_from, CrossedEvents& a_crossed) const;

    double m_position = 0;
    double m_secondsPlayed = 0;
    bool m_isFresh = true;
};

}  // namespace engine
