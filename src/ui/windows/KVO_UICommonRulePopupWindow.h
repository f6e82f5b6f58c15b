#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "ui/windows/KVO_UIWindow.h"

namespace engine {
class ScrollView;
}  // namespace engine

class KVO_UISpawnObject;

/// A text in pages, with previous and next buttons: the rules, and the release notes.
class KVO_UICommonRulePopupWindow : public KVO_UIWindow {
public:
    static void Describe(Fields<KVO_UICommonRulePopupWindow>& a_fields);

    /// One key to a page.
    void SetText(std::string_view a_titleKey, std::vector<std::string> a_messageKeyList);
    Task CoOpen() override;
    void RefleshPage();
    Task OnButtonNext() { return TurnPage(1); }
    Task OnButtonPrev() { return TurnPage(-1); }

    void OnStart() override;

private:
    Task TurnPage(int a_step);
    int PageCount() const { return static_cast<int>(m_messageKeyList.size()); }

    Ref<KVO_UISpawnObject> m_uiNextButtonSpawn;
    Ref<KVO_UISpawnObject> m_uiPrevButtonSpawn;
    Ref<Label> m_uiPageLabel;
    Ref<ScrollView> m_scrollView;
    Ref<KVO_UIButton> m_uiNextButton;
    Ref<KVO_UIButton> m_uiPrevButton;
    std::vector<std::string> m_messageKeyList;
    int m_page = 0;
};
