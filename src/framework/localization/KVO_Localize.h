#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class KVO_List_LocalizeData;

/// Looks texts up by key in the current language, and switches the language.
class KVO_Localize : public engine::Component {
public:
    /// NONE is a player who has not chosen yet, and reads as Japanese.
    enum class Language { NONE = -1, JPN, INT, ZHC, ZHT, KO, FR, IT, DE, ES };
    static constexpr int kLanguageCount = 9;

    struct Replacement {
        std::string_view placeholder;
        std::string_view value;
    };

    /// A missing key is an error in the log, and is itself the text.
    std::string GetText(std::string_view a_key) const;
    /// The same with its placeholders filled: `GetText("TXT_...", {{"[NUM]", std::to_string(count)}})`.
    std::string GetText(std::string_view a_key, std::initializer_list<Replacement> a_replacements) const;
    /// For callers that take either a key or a finished text: only what looks like a key is missed in the log.
    std::string GetTextOrLiteral(std::string_view a_keyOrText) const;
    bool HasText(std::string_view a_key) const;
    /// Every key that contains the part, in table order.
    std::vector<std::string> GetKeyList(std::string_view a_part) const;

    Language CurrentLanguage() const { return m_language; }
    /// Also changes the font and refreshes every localized label.
    void SetLanguage(Language a_language);
    /// Takes a language's name or number; false, and no change, for anything else.
    bool SetLanguage(std::string_view a_name);

    const KVO_List_LocalizeData& LocalizeData() const;

private:
    Language m_language = Language::JPN;
};
