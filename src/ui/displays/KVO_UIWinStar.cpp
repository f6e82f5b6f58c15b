/*
 * Sets how many stars are on show and opens single ones through their animators.
 */
#include "ui/displays/KVO_UIWinStar.h"

#include "engine/animation/Animator.h"
#include "ui/Shortcuts.h"

void KVO_UIWinStar::Describe(Fields<KVO_UIWinStar>& a_fields) {
    a_fields.Add("m_winStarList", &KVO_UIWinStar::m_winStarList).Required();
}

void KVO_UIWinStar::SetCount(int a_count) {
    for (int index = 0; index < std::ssize(m_winStarList); ++index) {
        // A count of 2 shows stars 0 and 1; a count above the list's size shows them all.
        m_winStarList[index]->GetNode()->SetActive(index < a_count);
    }
}

void KVO_UIWinStar::Win(int a_index) {
    // Indexes start at 0, and one outside the row is ignored.
    if (a_index >= 0 && a_index < std::ssize(m_winStarList)) m_winStarList[a_index]->SetBool(ui::kIsOpen, true);
}
