/*
 * Waits for the activation zone to touch its collider, then opens or closes the shared balloon, at
 * once or after a delay. The texts are looked up from their keys when the balloon opens, not when
 * the trigger is touched.
 */
#include "runner/hud/RZT_UIMessageEvent.h"

#include "engine/physics/Collider2D.h"
#include "framework/root/KVO_System.h"
#include "runner/objects/Course.h"
#include "ui/Shortcuts.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/talk/KVO_UIBalloon.h"

void RZT_UIMessageEvent::Describe(Fields<RZT_UIMessageEvent>& a_fields) {
    a_fields.Add("m_type", &RZT_UIMessageEvent::m_type);
    a_fields.Add("m_nameKey", &RZT_UIMessageEvent::m_nameKey).Names("text");
    a_fields.Add("m_textKey", &RZT_UIMessageEvent::m_textKey).Names("text");
    a_fields.Add("m_collider", &RZT_UIMessageEvent::m_collider).Required();
    a_fields.Add("m_waitTime", &RZT_UIMessageEvent::m_waitTime);
    // This name must match the one that OnOverlapBegin passes to CallLater.
    a_fields.Method("Activate", &RZT_UIMessageEvent::Activate);
}

void RZT_UIMessageEvent::OnOverlapBegin(Collider2D& a_other) {
    if (!course::IsActivationZone(a_other)) return;
    if (m_waitTime > 0) {
        CallLater("Activate", m_waitTime);
    } else {
        Activate();
    }
    // Switched off on both paths, so a second touch can't start the event again, even while the
    // delay is running.
    m_collider->SetEnabled(false);
}

void RZT_UIMessageEvent::Activate() {
    KVO_UIBalloon* balloon = KVO_System::UICommon()->Balloon();
    // An Off event needs no keys, as it returns before they are read.
    if (m_type == Type::Off) return balloon->Close();
    balloon->Open(ui::TextOf(m_nameKey), ui::TextOf(m_textKey), KVO_UIBalloon::WindowStyle::Normal, false);
    balloon->LetTapsThrough();
}
