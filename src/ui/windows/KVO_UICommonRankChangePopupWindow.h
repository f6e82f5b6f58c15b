#pragma once

#include "ui/windows/KVO_UIWindow.h"

namespace engine {
class Slider;
}  // namespace engine

/// A slider that sets the player's rank; button 1 applies it.
class KVO_UICommonRankChangePopupWindow : public KVO_UIWindow {
public:
    static void Describe(Fields<KVO_UICommonRankChangePopupWindow>& a_fields);

    Task CoOpen() override;
    Task CoClose() override;

    void OnCreate() override;

private:
    void OnChange();
    void _OnChange();

    Ref<Label> m_changeRankLabel;
    Ref<Label> m_currentRankLabel;
    Ref<Slider> m_slider;
    int m_changeRank = 1;
    int m_lastChangeRank = 1;
    float m_soundCoolTime = 0;
};
