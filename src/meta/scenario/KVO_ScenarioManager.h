#pragma once

#include "framework/Prelude.h"

/// Plays the rows of a scenario as the heroine's lines.
class KVO_ScenarioManager : public Component {
public:
    /// Starts playing, and returns at once.
    void Play(int a_scenarioId, int a_groupId);
    void Stop();
    /// From Play until the last line has been shown.
    bool IsNotClose() const { return m_isNotClose; }
    /// Waits one frame, and then until no scenario is playing.
    Task CoWaitPlay();

private:
    Task CoPlay(int a_scenarioId, int a_groupId);

    TaskHandle m_playing;
    bool m_isNotClose = false;
    bool m_isSkip = false;
};
