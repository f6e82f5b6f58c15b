#pragma once

#include "framework/Prelude.h"

class KVO_UIText;

namespace engine {
class Animator;
}

/// The battle's caption banner. A new caption waits until the old one has gone.
class UISceneTitle : public Component {
public:
    enum class Phase { Disable, Opening, Open, Closing };

    static void Describe(Fields<UISceneTitle>& a_fields);

    /// Takes a finished text, or a key, which then follows a change of language.
    void Open(std::string a_message);
    /// Also drops a caption that is still waiting to be shown.
    void Close();
    Phase CurrentPhase() const { return m_phase; }

    void OnStart() override { StartTask(CoRun()); }

private:
    Task CoRun();
    Task CoAnimate(Phase a_during, Phase a_after);

    Ref<Animator> m_animator;
    Ref<KVO_UIText> m_text;
    bool m_isRequestOpen = false;
    bool m_isRequestClose = false;
    std::string m_message;
    Phase m_phase = Phase::Disable;
};
