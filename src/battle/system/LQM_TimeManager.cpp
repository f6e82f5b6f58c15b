/*
 * Keeps a stack of time modes and runs their start and end callbacks as the top changes. Requests
 * only fill two queues, which a task begun in OnStart empties at the end of each frame. A Normal
 * entry at the bottom, which requests can neither add nor remove, keeps the stack from running
 * empty, so End and Start can read its top.
 */
#include "battle/system/LQM_TimeManager.h"

namespace LQM {

void LQM_TimeManager::SetCallback(ControlType a_type, Callback a_start, Callback a_end) {
    m_startControlTypeCallback.at(static_cast<std::size_t>(a_type)) = std::move(a_start);
    m_endControlTypeCallback.at(static_cast<std::size_t>(a_type)) = std::move(a_end);
}

void LQM_TimeManager::RequestStartControlType(ControlType a_type, PauserList a_exempt) {
    if (a_type != ControlType::Normal) m_pendingStartControlTypeQueue.push_back({a_type, std::move(a_exempt)});
}

void LQM_TimeManager::RequestEndControlType(ControlType a_type) {
    if (a_type != ControlType::Normal) m_pendingEndControlTypeQueue.push_back(a_type);
}

bool LQM_TimeManager::IsInForce(ControlType a_type) const {
    return std::ranges::count(m_typeStack, a_type, &ControlParam::m_controlType) > 0;
}

void LQM_TimeManager::OnStart() {
    m_typeStack.emplace_back();
    StartTask(CoApplyRequests());
}

/// A late update would be too early: it could freeze a character half-way through its frame.
Task LQM_TimeManager::CoApplyRequests() {
    for (;;) {
        co_await EndOfFrame();
        // The exchange empties the queue before any callback runs, so a request made inside one
        // goes into a fresh queue and not into the vector being walked. Ends go first: with Zone
        // on top, a request to end Zone and one to start PauseMenu in the same frame leave Normal
        // and PauseMenu.
        for (const ControlType type : std::exchange(m_pendingEndControlTypeQueue, {})) End(type);
        for (ControlParam& mode : std::exchange(m_pendingStartControlTypeQueue, {})) Start(std::move(mode));
    }
}

// The enumerator's value is the index, so at() throws if the enum outgrows kControlTypeCount. A
// mode without a callback is passed over.
void LQM_TimeManager::Run(const Callbacks& a_callbacks, const ControlParam& a_mode) {
    const Callback& callback = a_callbacks.at(static_cast<std::size_t>(a_mode.m_controlType));
    if (callback) callback(a_mode.m_pauserBlackList);
}

void LQM_TimeManager::End(ControlType a_type) {
    // A copy, because the entry is popped before its end callback receives the exempt list.
    const ControlParam top = m_typeStack.back();
    if (top.m_controlType != a_type) {
        Log::Info("カレントの制御タイプ {} とは異なる制御タイプ {} の終了リクエストが発行されました。",
                  EnumName(top.m_controlType), EnumName(a_type));
        return;
    }
    m_typeStack.pop_back();
    Run(m_endControlTypeCallback, top);
    // The uncovered mode starts again. With Normal, Zone and PauseMenu stacked, ending PauseMenu
    // runs its end callback and then the start callback of Zone.
    Run(m_startControlTypeCallback, m_typeStack.back());
}

void LQM_TimeManager::Start(ControlParam a_mode) {
    // The covered mode stays on the stack but gets its end callback, so a mode's callbacks can run
    // several times for a single request.
    Run(m_endControlTypeCallback, m_typeStack.back());
    Run(m_startControlTypeCallback, a_mode);
    m_typeStack.push_back(std::move(a_mode));
}

}  // namespace LQM
