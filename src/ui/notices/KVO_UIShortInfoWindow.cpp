/*
 * Shows a timed notice in one of two ways. CoOpen is a task that waits through opening, showing
 * and closing itself, while Open returns and leaves the closing to OnUpdate. m_isTimecount tells
 * them apart: OnUpdate acts only while it is true. Both ways share the label, m_isOpen and a
 * single particle.
 */
#include "ui/notices/KVO_UIShortInfoWindow.h"

#include "engine/text/Label.h"
#include "framework/particles/KVO_Particle.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"

void KVO_UIShortInfoWindow::Describe(Fields<KVO_UIShortInfoWindow>& a_fields) {
    a_fields.Inherit<KVO_UIObject>();
    a_fields.Add("m_uiLabel", &KVO_UIShortInfoWindow::m_uiLabel).Required();
    a_fields.Add("m_attachParticle", &KVO_UIShortInfoWindow::m_attachParticle).Required();
}

void KVO_UIShortInfoWindow::OnStart() {
    SetActive(false);
}

Task KVO_UIShortInfoWindow::CoOpen(std::string a_text, float a_time, std::string a_particleName) {
    m_isOpen = true;
    // Cancels a countdown left by an earlier Open, which would otherwise let OnUpdate close this
    // notice too soon.
    m_isTimecount = false;
    m_uiLabel->SetText(a_text);
    PlayParticle(a_particleName);
    co_await KVO_UIObject::CoOpen();
    StopParticle();
    co_await Seconds(a_time);
    co_await CoClose();
    m_isOpen = false;
}

void KVO_UIShortInfoWindow::Open(const std::string& a_text, float a_time, const std::string& a_particleName) {
    m_isOpen = true;
    m_isTimecount = true;
    m_openTime = a_time;
    m_startTime = Clock::UnscaledTime();
    m_uiLabel->SetText(a_text);
    KVO_UIObject::Open();
    PlayParticle(a_particleName);
}

void KVO_UIShortInfoWindow::OnUpdate() {
    // Opened at 10 s for 2 s, the notice closes on the first update at 12 s or later.
    if (!m_isTimecount || Clock::UnscaledTime() < m_startTime + m_openTime) return;
    // Lowering the flag first makes Close run once; CoWaitTimeCount is released as closing begins,
    // not when it ends.
    EndShowing();
    Close();
}

Task KVO_UIShortInfoWindow::CoWaitTimeCount() {
    co_await WaitUntil([&] { return !m_isTimecount; });
}

void KVO_UIShortInfoWindow::Reset() {
    EndShowing();
    SetActive(false);
}

void KVO_UIShortInfoWindow::EndShowing() {
    m_isOpen = false;
    m_isTimecount = false;
    StopParticle();
}

void KVO_UIShortInfoWindow::PlayParticle(const std::string& a_particleName) {
    StopParticle();
    if (a_particleName.empty()) return;
    m_particle = KVO_System::Particle()->Play(a_particleName, m_attachParticle->WorldPosition());
    if (m_particle) m_particle->GetNode()->SetParent(m_attachParticle);
}

void KVO_UIShortInfoWindow::StopParticle() {
    if (!m_particle) return;
    m_particle->Stop(false);
    // Moved out of the notice, so that switching the notice off afterwards does not take the
    // particle along.
    m_particle->GetNode()->SetParent(GetNode()->Root());
    m_particle = nullptr;
}
