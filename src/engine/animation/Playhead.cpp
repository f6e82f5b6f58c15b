#include "engine/animation/Playhead.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"

namespace engine {

void Playhead::Restart(const AnimationClip& a_clip, bool a_fromEnd) {
    m_position = a_fromEnd ? a_clip.m_length : 0;
    m_secondsPlayed = 0;
    m_isFresh = true;
}

void Playhead::Advance(const AnimationClip& a_clip, float a_seconds, CrossedEvents& a_crossed) {
    const double from = m_position;
    m_position += a_seconds;
    m_secondsPlayed += std::abs(a_seconds);
    if (!a_clip.m_events.empty()) CollectEvents(a_clip, from, a_crossed);
    m_isFresh = false;
}

// The moment left behind was covered by the previous step, unless this step is the first.
void Playhead::CollectEvents(const AnimationClip& a_clip, double a_from, CrossedEvents& a_crossed) const {
    const double low = std::min(a_from, m_position);
    const double high = std::max(a_from, m_position);
    const double length = a_clip.m_length;
    // An event at the very end of a lap shares its moment with the start of the next lap.
    const long firstLap = a_clip.Repeats() ? long(std::floor(low / length)) - 1 : 0;
    const long lastLap = a_clip.Repeats() ? long(std::floor(high / length)) : 0;

    const size_t first = a_crossed.size();
    for (long lap = firstLap; lap <= lastLap; ++lap) {
        for (const AnimationEvent& event : a_clip.m_events) {
            const double time = double(lap) * length + event.m_time;
            const bool isReached = time == a_from ? m_isFresh && lap == 0 : low <= time && time <= high;
            if (isReached) a_crossed.push_back(&event);
        }
    }
    if (m_position < a_from) std::reverse(a_crossed.begin() + long(first), a_crossed.end());
}

}  // namespace engine
