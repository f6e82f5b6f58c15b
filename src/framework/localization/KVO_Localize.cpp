/*
 * Turns text keys into strings, taking the row from the shared table and the column from
 * m_language. The variants of GetText build on the one that takes only a key. A language switch
 * stores the value, sets the font and then has the labels apply themselves again.
 */
#include "framework/localization/KVO_Localize.h"

#include "engine/core/Core.h"
#include "framework/localization/KVO_Font.h"
#include "framework/localization/KVO_List_Localize.h"
#include "framework/root/KVO_System.h"
#include "ui/Shortcuts.h"
#include "ui/displays/KVO_UIText.h"

using namespace engine;

// Language values index a row's texts directly, so enum and columns must agree in order too; only
// the count is checked here.
static_assert(KVO_Localize::kLanguageCount == KVO_List_Localize::kColumnCount);

std::string KVO_Localize::GetText(std::string_view a_key) const {
    const KVO_List_Localize* row = LocalizeData().Find(a_key);
    if (!row) {
        Log::Error("Not found text key : {}", a_key);
        return std::string(a_key);
    }
    // NONE is -1 and becomes column 0. Any other value outside 0 to 8 gives an empty text.
    const int column = static_cast<int>(m_language == Language::NONE ? Language::JPN : m_language);
    return column >= 0 && column < kLanguageCount ? row->texts[column] : std::string();
}

std::string KVO_Localize::GetText(std::string_view a_key, std::initializer_list<Replacement> a_replacements) const {
    std::string text = GetText(a_key);
    // Replacements run in the order given over the text so far, so a value that contains a later
    // placeholder is itself changed.
    for (const auto& [placeholder, value] : a_replacements) text = ui::ReplaceAll(std::move(text), placeholder, value);
    return text;
}

std::string KVO_Localize::GetTextOrLiteral(std::string_view a_keyOrText) const {
    // An unknown "TXT_A" goes through GetText and is logged; an unknown "Hello" comes back as it
    // is, unlogged.
    return HasText(a_keyOrText) || a_keyOrText.starts_with("TXT_") ? GetText(a_keyOrText) : std::string(a_keyOrText);
}

bool KVO_Localize::HasText(std::string_view a_key) const {
    return LocalizeData().Find(a_key) != nullptr;
}

std::vector<std::string> KVO_Localize::GetKeyList(std::string_view a_part) const {
    std::vector<std::string> keys;
    for (const KVO_List_Localize& row : LocalizeData().List()) {
        if (row.key.find(a_part) != std::string::npos) keys.push_back(row.key);
    }
    return keys;
}

void KVO_Localize::SetLanguage(Language a_language) {
    m_language = a_language;
    KVO_System::Font()->SetLanguage(a_language);
    // Labels come last, when the new language and font are in place. Inactive ones are included so
    // that they do not keep the old language.
    for (KVO_UIText* label : TheWorld().FindAll<KVO_UIText>(Search::IncludeInactive)) label->Apply();
}

bool KVO_Localize::SetLanguage(std::string_view a_name) {
    // Starts at -1 so that NONE can be chosen too. The match is exact: "7" selects DE, "07"
    // nothing.
    for (int number = static_cast<int>(Language::NONE); number < kLanguageCount; ++number) {
        const auto language = static_cast<Language>(number);
        if (a_name == EnumName(language) || a_name == std::to_string(number)) {
            SetLanguage(language);
            return true;
        }
    }
    return false;
}

const KVO_List_LocalizeData& KVO_Localize::LocalizeData() const {
    return KVO_List_LocalizeData::Shared();
}
