#pragma once

#include "engine/core/Template.h"
#include "ui/results/RewardPopupWindow.h"

class KVO_UIResultPopupChocoChip;

/// Lists the money that a play has earned, and pays it out in waves of chips that fly to the header.
/// Switching it on starts the payout; it takes no answer until all is paid.
class KVO_UIResultPopupWindow : public RewardPopupWindow {
public:
    static void Describe(engine::Fields<KVO_UIResultPopupWindow>& a_fields);

    void SetPoint(int a_point, int a_pointOffPer, int a_bonus, int a_bonusOffPer, int a_missionPoint);

    engine::Task CoOpen() override;
    engine::Task OnEnterButton(int a_index) override;
    /// Counts the total down as the money arrives, until it is stopped.
    engine::Task CoChocoChipCount();

    void OnStart() override;
    void OnDisable() override;
    /// Pays what is still on its way.
    void OnQuit() override;

private:
    engine::Task CoPayOut();
    engine::Task CoWave(int a_wave);
    std::vector<KVO_UIResultPopupChocoChip*> LoadChips();
    void SetPaying(bool a_isPaying);
    int Unpaid() const;

    engine::Ref<engine::Node> m_pointBase;
    engine::Ref<engine::Node> m_missionBase;
    engine::Ref<engine::Label> m_missionNameLabel;
    engine::Ref<engine::Label> m_missionLabel;
    std::vector<engine::Ref<engine::Node>> m_locatorList;
    std::vector<engine::Ref<engine::Grid>> m_gridList;
    engine::Template m_chocoChipPrefab;
    int m_unitPoint = 10;
    std::vector<engine::Ref<KVO_UIResultPopupChocoChip>> m_chocoChipList;
    int m_restPoint = 0;
    std::int64_t m_moneyWhenPaid = 0;
    bool m_isPaying = false;
};
