#pragma once

#include <string>
#include <string_view>

#include "framework/localization/KVO_Localize.h"
#include "framework/tables/CharaDefines.h"

/// How the heroine sounds while a line of hers types out: a babble of syllables in the language she is read in.
struct HeroineVoice {
    /// Cues are this prefix followed by a syllable number.
    std::string_view m_cuePrefix;
    int m_syllableCount = 0;
    /// From one syllable to the next.
    float m_seconds = 0;

    /// She speaks Japanese, English and Chinese; the languages that read her in English hear her in English.
    static const HeroineVoice& Of(KVO_Localize::Language a_language);
    /// Her pitch follows her mood.
    static float PitchOf(KVO_Define_Emotion a_emotion);

    struct Syllable {
        std::string m_cue;
        /// A little up or down from her pitch, as speech goes.
        float m_lilt = 1;
    };
    /// Syllable number a_index of a line. The same line always babbles the same.
    Syllable SyllableOf(std::string_view a_line, int a_index) const;
};
