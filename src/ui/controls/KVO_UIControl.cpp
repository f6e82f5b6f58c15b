/*
 * Runs click handlers as tasks, one per control, and keeps a list of the existing controls so that
 * IsAnyProcessing can search them. Each control enters the list in OnCreate and leaves it in
 * OnDestroy, so no dangling pointer stays behind.
 */
#include "ui/controls/KVO_UIControl.h"

#include <algorithm>

void KVO_UIControl::OnCreate() {
    s_controlList->push_back(this);
}

void KVO_UIControl::OnDestroy() {
    EndProcess();
    std::erase(*s_controlList, this);
}

void KVO_UIControl::OnDisable() {
    // Clears the busy flag, so a control switched off during a handler accepts a new one later.
    EndProcess();
}

void KVO_UIControl::StartProcess(Process a_handler) {
    if (m_processing || !GetNode()->IsActiveInTree()) return;
    // Set before the task starts, so that a handler which finishes at once can still clear it.
    m_processing = true;
    StartTask(CoProcess(std::move(a_handler)));
}

void KVO_UIControl::StartProcess(ProcessParam a_handler, int a_param) {
    StartProcess([handler = std::move(a_handler), a_param] { return handler(a_param); });
}

// The handler is taken by value and so lives in the coroutine's frame, which keeps its captures
// alive until its task ends.
Task KVO_UIControl::CoProcess(Process a_handler) {
    s_processingControl = this;
    co_await a_handler();
    EndProcess();
}

void KVO_UIControl::EndProcess() {
    // Another control may have started since, and its entry must stay.
    if (*s_processingControl == this) s_processingControl = nullptr;
    m_processing = false;
}

bool KVO_UIControl::IsAnyProcessing(const Node* a_root) {
    return std::ranges::any_of(*s_controlList, [a_root](const KVO_UIControl* a_control) {
        return a_control->m_processing && (!a_root || a_control->GetNode()->IsUnder(a_root));
    });
}

KVO_UIControl* KVO_UIControl::GetProcessingControl() {
    return *s_processingControl;
}
