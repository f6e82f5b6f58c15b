/*
 * Averages the rates of single frames, writes the result about once a second, then starts a new
 * sum.
 */
#include "ui/displays/KVO_UIFPSWindow.h"

#include "engine/text/Label.h"

void KVO_UIFPSWindow::Describe(Fields<KVO_UIFPSWindow>& a_fields) {
    a_fields.Inherit<KVO_UIObject>();
    a_fields.Add("m_valueLabel", &KVO_UIFPSWindow::m_valueLabel).Required();
}

void KVO_UIFPSWindow::OnUpdate() {
    const float frameTime = Clock::Delta();
    // A frame time of zero would be divided by below.
    if (frameTime <= 0) return;
    // A frame of 0.02 seconds adds 50.
    m_totalFPS += 1 / frameTime;
    ++m_frameCount;
    m_deltaCount += frameTime;
    if (m_deltaCount < 1) return;

    m_valueLabel->SetText(fmt::format("{:.1f}", m_totalFPS / static_cast<float>(m_frameCount)));
    m_totalFPS = 0;
    m_frameCount = 0;
    m_deltaCount = 0;
}
