#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"

/// Plays a script of spoken lines from the start of the run.
class RZT_UIMessageTimer : public Component {
public:
    enum class Type { Off, On };

    /// A line, and the wait before the next. The first row is only a wait.
    struct MessageEvent {
        static void Describe(Fields<MessageEvent>& a_fields);
        void Show() const;

        float m_time = 0;  ///< On a scale on which the stage's time limit is 90.
        Type m_type = Type::Off;
        std::string m_nameKey;
        std::string m_textKey;
    };

    static void Describe(Fields<RZT_UIMessageTimer>& a_fields);

    void OnStep() override;

private:
    std::vector<MessageEvent> m_eventList;

    std::size_t m_currentEventIndex = 0;
    bool m_isStart = false;
    float m_currentTime = 0;
};
