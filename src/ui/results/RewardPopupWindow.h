#pragma once

#include "ui/windows/KVO_UICommonPopupWindow.h"

/// What the money and the experience pop-ups share: a row of points, a bonus row and their total.
class RewardPopupWindow : public KVO_UICommonPopupWindow {
public:
    static void Describe(engine::Fields<RewardPopupWindow>& a_fields);

    void SetBonusTextKey(std::string_view a_textKey);

protected:
    /// A bonus of 0 hides its row. A percentage other than 0 and 100 is noted beside its amount.
    void ShowRows(int a_point, int a_pointOffPer, int a_bonus, int a_bonusOffPer);
    void ShowTotal(int a_total);

private:
    engine::Ref<engine::Label> m_pointLabel;
    engine::Ref<engine::Label> m_pointOffPerLabel;
    engine::Ref<engine::Node> m_bonusBase;
    engine::Ref<engine::Label> m_bonusNameLabel;
    engine::Ref<engine::Label> m_bonusLabel;
    engine::Ref<engine::Label> m_bonusOffPerLabel;
    engine::Ref<engine::Label> m_totalLabel;
    engine::Ref<engine::Grid> m_itemGrid;
};
