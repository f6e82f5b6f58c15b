/*
 * Steps through a list of timed balloon lines once the run has started. Each step adds scaled time
 * to a counter; when the current row's wait is over, the index moves on and the next row is shown.
 * Row 0 is therefore never shown, and the wait of the last row only ends the script.
 */
#include "runner/hud/RZT_UIMessageTimer.h"

#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_List_CharaParam.h"
#include "framework/tables/KVO_List_StageParam.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/player/RZT_PlayerChara.h"
#include "ui/Shortcuts.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/talk/KVO_UIBalloon.h"

namespace {

constexpr float kScriptLength = 90;

// Needs both a runner and a chosen stage; OnStep asks for it only after the start and while rows
// remain.
float BaseTimeLimit() {
    const int index = RZT_VelkorSystem::PlayerChara()->CharaParam()->restTimeIndex;
    return static_cast<float>(RZT_VelkorSystem::CurrentStage()->m_timeLimit.at(index));
}

}  // namespace

void RZT_UIMessageTimer::Describe(Fields<RZT_UIMessageTimer>& a_fields) {
    a_fields.Add("m_eventList", &RZT_UIMessageTimer::m_eventList);
}

void RZT_UIMessageTimer::MessageEvent::Describe(Fields<MessageEvent>& a_fields) {
    a_fields.Add("m_time", &MessageEvent::m_time);
    a_fields.Add("m_type", &MessageEvent::m_type);
    a_fields.Add("m_nameKey", &MessageEvent::m_nameKey).Names("text");
    a_fields.Add("m_textKey", &MessageEvent::m_textKey).Names("text");
}

void RZT_UIMessageTimer::MessageEvent::Show() const {
    KVO_UIBalloon* balloon = KVO_System::UICommon()->Balloon();
    if (m_type == Type::Off) return balloon->Close();
    balloon->Open(ui::TextOf(m_nameKey), ui::TextOf(m_textKey), KVO_UIBalloon::WindowStyle::Spike, false);
    balloon->LetTapsThrough();
}

void RZT_UIMessageTimer::OnStep() {
    // Latched, so the script plays on when the phase later changes to success or failure.
    m_isStart = m_isStart || RZT_VelkorSystem::GamePhase() == RZT_VelkorSystem::GamePhaseType::Start;
    if (!m_isStart || m_currentEventIndex >= m_eventList.size()) return;
    // Stretches the script to the time limit: with a limit of 120 s each second counts as 0.75, so
    // a wait of 3 takes 4 s.
    m_currentTime += Clock::Delta() * kScriptLength / BaseTimeLimit();
    if (m_currentTime < m_eventList[m_currentEventIndex].m_time) return;
    // Time beyond the wait is dropped, and at most one row is passed per step, so a row with a
    // wait of 0 is still shown for a step.
    m_currentTime = 0;
    if (++m_currentEventIndex < m_eventList.size()) m_eventList[m_currentEventIndex].Show();
}
