/*
 * Chooses the voice set, the pitch and the single syllables for the heroine's babble. Of gives the
 * set for a language, PitchOf the pitch for a mood, and SyllableOf derives a cue and a small pitch
 * change from the line and the syllable's index. No state is kept between calls.
 */
#include "meta/scenario/HeroineVoice.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>

namespace {

constexpr HeroineVoice kJapanese{"VO_HEROINE_JPN_", 6, 0.095f};
constexpr HeroineVoice kEnglish{"VO_HEROINE_INT_", 6, 0.125f};
constexpr HeroineVoice kChinese{"VO_HEROINE_ZHC_", 6, 0.14f};

constexpr float kBrightPitch = 1.08f;
constexpr float kLowPitch = 0.92f;
constexpr float kLowestLilt = 0.96f;
constexpr float kHighestLilt = 1.05f;

}  // namespace

const HeroineVoice& HeroineVoice::Of(KVO_Localize::Language a_language) {
    switch (a_language) {
        case KVO_Localize::Language::NONE:
        case KVO_Localize::Language::JPN: return kJapanese;
        case KVO_Localize::Language::ZHC: return kChinese;
        default: return kEnglish;
    }
}

float HeroineVoice::PitchOf(KVO_Define_Emotion a_emotion) {
    switch (a_emotion) {
        case KVO_Define_Emotion::Surprise:
        case KVO_Define_Emotion::Discovery:
        case KVO_Define_Emotion::Laugh:
        case KVO_Define_Emotion::Shiny: return kBrightPitch;
        case KVO_Define_Emotion::FeelDown:
        case KVO_Define_Emotion::BigSweat: return kLowPitch;
        default: return 1;
    }
}

// The shifts and multiplications spread the index over the whole number, so that neighbouring
// syllables do not follow a visible pattern. With six syllables the cues end in 0 to 5.
HeroineVoice::Syllable HeroineVoice::SyllableOf(std::string_view a_line, int a_index) const {
    uint64_t mixed = std::hash<std::string_view>{}(a_line) + static_cast<uint64_t>(a_index) * 0x9E3779B97F4A7C15u;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9u;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
    mixed ^= mixed >> 31;
    // Takes higher bits than the syllable number starts from. A remainder of 0 gives 0.96, 999
    // gives 1.05, and 500 about 1.005.
    const float lilt = kLowestLilt + (kHighestLilt - kLowestLilt) * static_cast<float>((mixed >> 8) % 1000) / 999.0f;
    return {fmt::format("{}{}", m_cuePrefix, mixed % static_cast<uint64_t>(m_syllableCount)), lilt};
}
