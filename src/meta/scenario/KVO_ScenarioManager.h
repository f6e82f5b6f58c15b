#pragma once

#include <string>

#include "framework/Prelude.h"

class KVO_Chara;
struct KVO_List_Scenario;

/// Makes the heroine speak: plays the rows of a scenario line by line, with her motion, face and emotion icon.
class KVO_ScenarioManager : public Component {
public:
    /// Shows the first line before it returns. It does not stop a scenario that still plays: wait for that first.
    void Play(int a_scenarioId, int a_groupId);
    /// Plays one of the group's scenarios at random, or nothing when it has none.
    void PlayGroup(int a_groupType);
    /// Closes the balloon and skips the remaining lines.
    void Stop();

    /// From Play until the balloon has closed.
    bool IsPlaying() const { return m_isPlaying; }
    /// From Play until the last line is done.
    bool IsNotClose() const { return m_isNotClose; }
    /// Waits one frame, and then until no scenario is playing.
    Task CoWaitPlay();

private:
    Task CoPlay(int a_scenarioId, int a_groupId);
    Task CoSay(const KVO_List_Scenario* a_line);
    static Task CoShowInPopup(std::string a_speaker, std::string a_text);
    void Act(const KVO_List_Scenario& a_line);
    /// Her voice, for a line of hers: while the balloon types it, or a few syllables for a pop-up.
    void Speak(const KVO_List_Scenario& a_line, const std::string& a_text);
    Task CoSpeak(std::string a_text, float a_pitch, bool a_isTyped);

    bool m_isPlaying = false;
    bool m_isNotClose = false;
    Ref<KVO_Chara> m_chara;
    bool m_isSkip = false;
    TaskHandle m_speech;
};
