/*
 * Resets the scroll view's position on every enable; the view is optional, and nothing happens
 * without one.
 */
#include "ui/controls/KVO_ResetScrollView.h"

#include "engine/widgets/ScrollView.h"

void KVO_ResetScrollView::Describe(Fields<KVO_ResetScrollView>& a_fields) {
    a_fields.Add("m_scrollView", &KVO_ResetScrollView::m_scrollView);
}

void KVO_ResetScrollView::OnEnable() {
    if (m_scrollView) m_scrollView->ResetPosition();
}
