/*
 * Formats a number of seconds for a label, and leaves the label alone if m_type is not the one
 * known format.
 */
#include "ui/displays/KVO_UITimeLabel.h"

#include "engine/text/Label.h"

void KVO_UITimeLabel::Describe(Fields<KVO_UITimeLabel>& a_fields) {
    a_fields.Add("m_label", &KVO_UITimeLabel::m_label).Required();
    a_fields.Add("m_type", &KVO_UITimeLabel::m_type);
}

void KVO_UITimeLabel::SetTime(std::int64_t a_seconds) {
    if (m_type != Type::Minutes_Seconds) return;
    constexpr int kMinute = 60;
    const std::int64_t seconds = std::max<std::int64_t>(a_seconds, 0);
    // 125 gives 2:05. Minutes are not carried into hours, so 3600 gives 60:00.
    m_label->SetText(fmt::format("{}:{:02}", seconds / kMinute, seconds % kMinute));
}
