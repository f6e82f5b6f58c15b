#pragma once

#include "framework/Prelude.h"

namespace engine {
class Label;
}

/// Fades the label on its node in letter by letter, and then disables itself.
class TextFader : public Component {
public:
    static void Describe(Fields<TextFader>& a_fields);

    /// Starts again from the first letter.
    void PerformAnimation();

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    bool IgnoreWhiteSpaces = true;
    bool StartOnEnable = true;
    float CharFadeDuration = 0.1f;
    Ref<Label> text;
    int currentLetterIndex = 0;
    float currentCharFadeTime = 0;
};
