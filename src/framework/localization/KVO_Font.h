#pragma once

#include <vector>

#include "engine/text/Font.h"
#include "framework/localization/KVO_Localize.h"

/// Gives every label the regional face of the current language.
class KVO_Font : public engine::Component {
public:
    struct Language {
        static void Describe(engine::Fields<Language>& a_fields);

        KVO_Localize::Language m_languageType = KVO_Localize::Language::NONE;
        engine::FontRegion m_font = engine::FontRegion::Japanese;
    };

    static void Describe(engine::Fields<KVO_Font>& a_fields);

    /// A language with no entry keeps the present face.
    void SetLanguage(KVO_Localize::Language a_language);

private:
    std::vector<Language> m_languageList;
};
