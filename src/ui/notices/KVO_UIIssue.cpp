/*
 * Switches the chosen animator's node on or off and waits for its animation, with Kind as the one
 * place that turns a type into an animator.
 */
#include "ui/notices/KVO_UIIssue.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "ui/Shortcuts.h"

void KVO_UIIssue::Describe(Fields<KVO_UIIssue>& a_fields) {
    a_fields.Inherit<KVO_UIObject>();
    a_fields.Add("m_issueList", &KVO_UIIssue::m_issueList).Required();
}

void KVO_UIIssue::Active(Type a_type) {
    Kind(a_type).GetNode()->SetActive(true);
}

void KVO_UIIssue::Deactive(Type a_type) {
    Kind(a_type).GetNode()->SetActive(false);
}

void KVO_UIIssue::Deactive() {
    for (const auto& kind : m_issueList) kind->GetNode()->SetActive(false);
}

bool KVO_UIIssue::IsActive() const {
    return std::ranges::any_of(m_issueList, [](const auto& a_kind) { return a_kind->GetNode()->IsActive(); });
}

Task KVO_UIIssue::CoOpen(Type a_type) {
    Active(a_type);
    co_await CoWait(a_type);
}

Task KVO_UIIssue::CoWait(Type a_type) {
    return ui::CoWaitAnimation(&Kind(a_type));
}

// The enumerator's value is the index, so m_issueList must hold success (0) before failure (1);
// at() throws if the entry is absent.
Animator& KVO_UIIssue::Kind(Type a_type) const {
    return *m_issueList.at(static_cast<std::size_t>(a_type));
}
