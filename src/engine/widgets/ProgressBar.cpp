/*
 * Keeps a value between 0 and 1 and mirrors it in the fill of a sprite and the place of a thumb,
 * both of which are optional.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/core/Node.h"
#include "engine/graphics/Sprite.h"

namespace engine {

void ProgressBar::Describe(Fields<ProgressBar>& a_fields) {
    a_fields.Add("value", &ProgressBar::m_value);
    a_fields.Add("length", &ProgressBar::m_length);
    a_fields.Add("fill", &ProgressBar::m_fill);
    a_fields.Add("thumb", &ProgressBar::m_thumb);
}

void ProgressBar::SetValue(float a_value) {
    m_value = std::isnan(a_value) ? 0 : Clamp01(a_value);
    Show();
}

float ProgressBar::Length() const {
    // A length above 0 wins; otherwise the width of the fill sprite serves, if there is one.
    return m_length > 0 || !m_fill ? m_length : m_fill->LocalRect().m_size.x;
}

void ProgressBar::Show() {
    if (m_fill) m_fill->SetFill(m_value);
    if (!m_thumb) return;
    Vec3 position = m_thumb->LocalPosition();
    // With a length of 200, a value of 0.75 puts the thumb at x = 50, and 0.5 in the centre.
    position.x = (m_value - 0.5f) * Length();
    m_thumb->SetLocalPosition(position);
}

}  // namespace engine
