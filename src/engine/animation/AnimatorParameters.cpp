/*
 * Keeps plain values and triggers in one list and finds them by name through a linear search. Fire
 * latches a trigger, Consume marks it and ClearConsumed drops it. An index stays valid because
 * entries are added at the end or replaced in place, not removed.
 */
#include "engine/animation/AnimatorParameters.h"

#include <algorithm>
#include <utility>

namespace engine {

void AnimatorParameters::Declare(std::string_view a_name, float a_initial, bool a_isTrigger) {
    const auto index = Find(a_name);
    (index ? m_entries[*index] : m_entries.emplace_back()) = {std::string(a_name), a_initial, a_initial, a_isTrigger};
}

std::optional<size_t> AnimatorParameters::Find(std::string_view a_name) const {
    const auto found = std::ranges::find(m_entries, a_name, &Entry::m_name);
    if (found == m_entries.end()) return std::nullopt;
    return found - m_entries.begin();
}

float AnimatorParameters::Get(std::string_view a_name) const {
    const auto index = Find(a_name);
    return index ? m_entries[*index].m_value : 0;
}

void AnimatorParameters::Set(std::string_view a_name, float a_value) {
    if (const auto index = Find(a_name)) m_entries[*index].m_value = a_value;
}

void AnimatorParameters::Fire(std::string_view a_name) {
    const auto index = Find(a_name);
    if (!index || !IsTrigger(*index)) return;
    // Zeroed first so that its own old place does not count. With A at 1 and B at 2, firing A
    // again gives 3, while firing B again leaves it at 2.
    m_entries[*index].m_value = 0;
    float latest = 0;
    for (const Entry& entry : m_entries) {
        if (entry.m_isTrigger) latest = std::max(latest, entry.m_value);
    }
    m_entries[*index].m_value = latest + 1;
}

void AnimatorParameters::ClearConsumed() {
    for (Entry& entry : m_entries) {
        // The exchange lowers the mark as it reads it, so the mark cannot wipe a later firing.
        if (std::exchange(entry.m_isConsumed, false)) entry.m_value = 0;
    }
}

void AnimatorParameters::ClearTriggers() {
    for (Entry& entry : m_entries) {
        if (entry.m_isTrigger) entry.m_value = 0;
    }
}

void AnimatorParameters::Reset() {
    for (Entry& entry : m_entries) entry.m_value = entry.m_initial;
}

}  // namespace engine
