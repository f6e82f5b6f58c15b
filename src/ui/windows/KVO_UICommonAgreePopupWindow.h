#pragma once

#include <string_view>
#include "ui/windows/KVO_UIWindow.h"

namespace engine {
class ScrollView;
}  // namespace engine

/// A text of terms, whose one button is enabled once the text has been scrolled almost to its end.
class KVO_UICommonAgreePopupWindow : public KVO_UIWindow {
public:
    static void Describe(Fields<KVO_UICommonAgreePopupWindow>& a_fields);

    void SetText(std::string_view a_titleKey, std::string_view a_messageKey, std::string_view a_yesKey);

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<ScrollView> m_scrollView;
    float m_agreeThreshold = 0.96f;
};
