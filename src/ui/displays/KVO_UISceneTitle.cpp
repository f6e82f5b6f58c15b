/*
 * Forwards to the KVO_UIText, which looks up the text of the key; an empty key leaves the label as
 * it is.
 */
#include "ui/displays/KVO_UISceneTitle.h"

#include "ui/displays/KVO_UIText.h"

void KVO_UISceneTitle::Describe(Fields<KVO_UISceneTitle>& a_fields) {
    a_fields.Inherit<KVO_UIObject>();
    a_fields.Add("m_uiText", &KVO_UISceneTitle::m_uiText).Required();
}

void KVO_UISceneTitle::SetText(std::string a_key) {
    m_uiText->SetTextKey(std::move(a_key));
}

// Gives the text on show, not the key that was passed to SetText.
std::string KVO_UISceneTitle::GetText() const {
    return m_uiText->GetText();
}
