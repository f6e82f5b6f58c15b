/*
 * Maps the game's language to a font region through a list filled from data, and makes that region
 * the current one of Font.
 */
#include "framework/localization/KVO_Font.h"

#include <algorithm>

#include "engine/core/Fields.h"

using namespace engine;

void KVO_Font::Language::Describe(Fields<Language>& a_fields) {
    a_fields.Add("m_languageType", &Language::m_languageType).Required();
    a_fields.Add("m_font", &Language::m_font).Required();
}

void KVO_Font::Describe(Fields<KVO_Font>& a_fields) {
    a_fields.Add("m_languageList", &KVO_Font::m_languageList);
}

void KVO_Font::SetLanguage(KVO_Localize::Language a_language) {
    // The first of several entries for one language wins.
    const auto entry = std::ranges::find(m_languageList, a_language, &Language::m_languageType);
    if (entry != m_languageList.end()) Font::SetCurrentRegion(entry->m_font);
}
