/*
 * Fades the background sprite between the colour it was created with and m_endColor: a call sets
 * the flags and the start time, and OnUpdate turns the time since then into a colour.
 */
#include "runner/weather/RZT_Back.h"

#include "engine/graphics/Sprite.h"

void RZT_Back::Describe(Fields<RZT_Back>& a_fields) {
    a_fields.Add("m_spriteRenderer", &RZT_Back::m_spriteRenderer).Required();
    a_fields.Add("m_endColor", &RZT_Back::m_endColor);
    a_fields.Add("m_endTime", &RZT_Back::m_endTime);
    a_fields.Add("m_endBackTime", &RZT_Back::m_endBackTime);
}

void RZT_Back::OnCreate() {
    m_defaultColor = m_spriteRenderer->GetColor();
}

void RZT_Back::End() {
    m_isEnd = true;
    m_isEndBack = false;
    m_endStartTime = Clock::SceneTime();
}

void RZT_Back::EndMoment() {
    End();
    // Moved back by the whole fade, so that OnUpdate finds it complete and does not start again
    // from the default colour.
    m_endStartTime -= m_endTime;
    m_spriteRenderer->SetColor(m_endColor);
}

void RZT_Back::Thunder() {
    m_isEndBack = true;
    m_endStartTime = Clock::SceneTime();
}

void RZT_Back::OnUpdate() {
    const float elapsed = Clock::SceneTime() - m_endStartTime;
    // Goes first, because m_isEnd stays set when Thunder follows End.
    if (m_isEndBack) {
        m_spriteRenderer->SetColor(Lerp(m_endColor, m_defaultColor, elapsed / m_endBackTime));
    } else if (m_isEnd) {
        m_spriteRenderer->SetColor(Lerp(m_defaultColor, m_endColor, elapsed / m_endTime));
    }
}
