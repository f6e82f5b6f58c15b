#pragma once

#include <string_view>

#include "engine/widgets/Callbacks.h"

namespace engine {

class Label;

/// Reveals the label on its node letter by letter, in scaled time.
///
/// The label holds the whole text throughout, so lines never rewrap as they are typed. Typing begins by itself when
/// the typewriter becomes live; a disabled one leaves the whole text showing.
class Typewriter : public Component {
public:
    static void Describe(Fields<Typewriter>& a_fields);

    /// Types the label's text from its beginning.
    void Restart();
    /// Gives the label a text and types it with a delay after each letter.
    void Type(std::string_view a_text, float a_secondsPerLetter);
    /// Shows the rest at once. The finished list runs if it was typing.
    void Finish();
    bool IsTyping() const { return m_isTyping; }

    /// At 0 or less the text appears at once.
    float LettersPerSecond() const { return m_lettersPerSecond; }
    void SetLettersPerSecond(float a_speed) { m_lettersPerSecond = a_speed; }

    Callbacks& LetterTyped() { return m_letterTyped; }
    Callbacks& Finished() { return m_finished; }

    void OnCheck() override;
    void OnEnable() override { Restart(); }
    void OnUpdate() override;
    void OnDisable() override { ShowAll(); }

private:
    Label& TypedLabel() const;
    void ShowAll();

    float m_lettersPerSecond = 30;
    Callbacks m_letterTyped;
    Callbacks m_finished;
    bool m_isTyping = false;
    /// Letters earned by time and not yet shown.
    float m_due = 0;
};

}  // namespace engine
