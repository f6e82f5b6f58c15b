#include "ui/displays/KVO_UIText.h"

#include "engine/text/Label.h"
#include "ui/Shortcuts.h"

void KVO_UIText::Describe(Fields<KVO_UIText>& a_fields) {
    a_fields.Add("m_label", &KVO_UIText::m_label);
    a_fields.Add("m_key", &KVO_UIText::m_key).Names("text");
    a_fields.Method("Apply", &KVO_UIText::Apply);
}

// Applying this early lets a caller write into the label of a window that has never been shown.
void KVO_UIText::OnCreate() {
    if (!m_label) m_label = GetNode()->Get<Label>();
    Apply();
}

void KVO_UIText::SetTextKey(std::string a_key) {
    m_key = std::move(a_key);
    Apply();
}

void KVO_UIText::Apply() {
    if (m_label && !m_key.empty()) m_label->SetText(ui::TextOf(m_key));
}

std::string KVO_UIText::GetText() const {
    return m_label ? m_label->Text() : "";
}
