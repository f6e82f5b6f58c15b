/*
 * Shows the label up to the current letter and raises that letter's alpha over the fade time, then
 * moves to the next. Enabling finds the label and may restart the run, and disabling shows the
 * whole text at once.
 */
#include "battle/visual/TextFader.h"

#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

void TextFader::Describe(Fields<TextFader>& a_fields) {
    a_fields.Add("IgnoreWhiteSpaces", &TextFader::IgnoreWhiteSpaces);
    a_fields.Add("StartOnEnable", &TextFader::StartOnEnable);
    a_fields.Add("CharFadeDuration", &TextFader::CharFadeDuration);
    a_fields.Method("PerformAnimation", &TextFader::PerformAnimation);
}

void TextFader::PerformAnimation() {
    currentLetterIndex = 0;
    currentCharFadeTime = 0;
    SetEnabled(true);
}

void TextFader::OnEnable() {
    text = GetNode()->Get<Label>();
    if (StartOnEnable) PerformAnimation();
}

void TextFader::OnDisable() {
    if (!text) return;
    text->SetVisibleLetters(Label::kAllLetters);
    text->SetLetterAlpha(0, 1);
}

void TextFader::OnLateUpdate() {
    // Without a text on its node there is nothing to reveal.
    if (!text) return;
    const std::u32string letters = utf8::Decode(text->Text());
    const int count = static_cast<int>(letters.size());
    // Skipped spaces cost no time: they become visible together with the next letter.
    while (IgnoreWhiteSpaces && currentLetterIndex < count &&
           letters[static_cast<std::size_t>(currentLetterIndex)] == U' ') {
        ++currentLetterIndex;
    }
    if (currentLetterIndex >= count) return;

    text->SetVisibleLetters(currentLetterIndex + 1);
    currentCharFadeTime += Clock::Delta();
    // At 0.1 seconds a letter, frames of 0.04 give alphas of 0.4 and 0.8, then 1. The surplus is
    // dropped, so at most one letter finishes in a frame.
    if (currentCharFadeTime < CharFadeDuration) {
        text->SetLetterAlpha(currentLetterIndex, currentCharFadeTime / CharFadeDuration);
        return;
    }
    text->SetLetterAlpha(currentLetterIndex, 1);
    currentCharFadeTime = 0;
    if (++currentLetterIndex >= count) SetEnabled(false);
}
