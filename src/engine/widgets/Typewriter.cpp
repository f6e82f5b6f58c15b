/*
 * Turns elapsed time into letters owed and raises the label's visible count by one for each.
 * Restart begins a run, OnUpdate advances it, and Finish or disabling ends it by showing
 * everything.
 */
#include "engine/widgets/Typewriter.h"

#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/text/Label.h"

namespace engine {

void Typewriter::Describe(Fields<Typewriter>& a_fields) {
    a_fields.Add("lettersPerSecond", &Typewriter::m_lettersPerSecond);
    a_fields.Add("onLetter", &Typewriter::m_letterTyped);
    a_fields.Add("onFinished", &Typewriter::m_finished);
}

void Typewriter::OnCheck() {
    TypedLabel();
    m_letterTyped.Check(*this);
    m_finished.Check(*this);
}

void Typewriter::Restart() {
    if (!IsEnabled()) return;
    m_isTyping = true;
    m_due = 0;
    TypedLabel().SetVisibleLetters(0);
}

void Typewriter::Type(std::string_view a_text, float a_secondsPerLetter) {
    TypedLabel().SetText(a_text);
    // A delay of 0.05 becomes 20 letters per second; 0 becomes a speed of 0, which finishes on the
    // next update.
    m_lettersPerSecond = a_secondsPerLetter > 0 ? 1 / a_secondsPerLetter : 0;
    Restart();
}

void Typewriter::Finish() {
    if (!m_isTyping) return;
    // ShowAll clears the typing flag before the list runs, so a callback may start a new text.
    ShowAll();
    m_finished.Run(*this);
}

void Typewriter::OnUpdate() {
    if (!m_isTyping) return;
    Label& label = TypedLabel();
    m_due += m_lettersPerSecond * Clock::Delta();
    // A long frame types several letters, each with its own callback. The flag is tested again
    // each time because a callback may finish or disable the typewriter.
    while (m_isTyping && m_due >= 1 && label.VisibleLetters() < label.LetterCount()) {
        m_due -= 1;
        label.SetVisibleLetters(label.VisibleLetters() + 1);
        m_letterTyped.Run(*this);
    }
    if (m_lettersPerSecond <= 0 || label.VisibleLetters() >= label.LetterCount()) Finish();
}

Label& Typewriter::TypedLabel() const {
    Label* label = GetNode()->Get<Label>();
    if (!label) throw DataError(Origin(), "a Typewriter needs a Label on its node");
    return *label;
}

void Typewriter::ShowAll() {
    m_isTyping = false;
    // Looks the label up directly because TypedLabel throws when there is none.
    if (Label* label = GetNode()->Get<Label>()) label->SetVisibleLetters(Label::kAllLetters);
}

}  // namespace engine
