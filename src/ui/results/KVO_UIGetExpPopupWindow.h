#pragma once

#include "ui/results/RewardPopupWindow.h"

/// Lists the experience that a play has earned. The result screen adds it.
class KVO_UIGetExpPopupWindow : public RewardPopupWindow {
public:
    void SetPoint(int a_point, int a_pointOffPer, int a_bonus, int a_bonusOffPer) {
        ShowRows(a_point, a_pointOffPer, a_bonus, a_bonusOffPer);
        ShowTotal(a_point + a_bonus);
    }
};
