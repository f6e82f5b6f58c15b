#pragma once

#include <string_view>
#include "ui/windows/KVO_UIWindow.h"

namespace engine {
class Grid;
}  // namespace engine

/// The yes/no question, with one button or two. Label 0 is its title and label 1 its message.
class KVO_UICommonPopupWindow : public KVO_UIWindow {
public:
    enum class ButtonAlignType { YES_NO_2_BUTTON, YES_1_BUTTON, NO_1_BUTTON };
    enum class ButtonType { YES, NO, CLOSE };

    static void Describe(Fields<KVO_UICommonPopupWindow>& a_fields);

    void SetButtonType(ButtonAlignType a_type);
    /// A text that is no key shows as it is.
    void SetText(std::string_view a_titleKey, std::string_view a_messageKey, std::string_view a_yesKey,
                 std::string_view a_noKey);
    bool IsReturnYes() const { return m_return == static_cast<int>(ButtonType::YES); }

    void OnStart() override;

private:
    void ShowButton(ButtonType a_button, bool a_isShown);

    Ref<Grid> m_buttonGrid;
};
